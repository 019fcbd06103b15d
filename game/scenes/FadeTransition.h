// FadeTransition: the first panel alone, fading from full to nothing
// (entry) or from nothing to full (exit) over the whole screen. The panel's
// own alpha is replaced: a fade always ends fully covered or fully clear.
#pragma once

#include "game/scenes/TransitionAnimation.h"

namespace sf {

class FadeTransition final : public TransitionAnimation {
 public:
  void Reveal(TransitionStage& stage, const TransitionSide& side, UiImage& back, Done done) const override;
  void Cover(TransitionStage& stage, const TransitionSide& side, UiImage& back, Done done) const override;
};

}  // namespace sf
