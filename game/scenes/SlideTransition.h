// SlideTransition: one or two panels that slide off the screen (entry) or
// across it (exit) in one of four directions. With two panels, the second is
// drawn above the first and they move 0.15 s apart: on entry the second
// leaves first and the first follows, on exit the first arrives first and the
// second covers it; the animation ends with the panel that moves last.
#pragma once

#include "game/scenes/TransitionAnimation.h"

namespace sf {

class SlideTransition final : public TransitionAnimation {
 public:
  /// Seconds between the two panels of a double slide.
  static constexpr float kSecondPanelDelay = 0.15f;

  void Reveal(TransitionStage& stage, const TransitionSide& side, UiImage& back, Done done) const override;
  void Cover(TransitionStage& stage, const TransitionSide& side, UiImage& back, Done done) const override;
};

}  // namespace sf
