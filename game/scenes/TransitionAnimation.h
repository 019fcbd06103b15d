// TransitionAnimation: one kind of scene transition (a slide, a fade, a
// circle). Reveal plays the entry: the first panel starts over the whole
// screen and the animation takes it (and any panel it adds) away. Cover
// plays the exit: the animation brings its panels over the screen. Both call
// `done` exactly once, when their last tween ends; nothing is called if the
// panels go (with their scene) before that.
#pragma once

#include <functional>

#include "game/scenes/TransitionSide.h"
#include "game/scenes/TransitionStage.h"
#include "game/scenes/TransitionTypes.h"

namespace sf {

class UiImage;

class TransitionAnimation {
 public:
  using Done = std::function<void()>;
  virtual ~TransitionAnimation() = default;

  /// Entry: uncovers the screen; `back` is the first panel, full screen at the centre.
  virtual void Reveal(TransitionStage& stage, const TransitionSide& side, UiImage& back, Done done) const = 0;
  /// Exit: covers the screen; `back` is the first panel, full screen at the centre.
  virtual void Cover(TransitionStage& stage, const TransitionSide& side, UiImage& back, Done done) const = 0;

  /// The animation that plays this type.
  static const TransitionAnimation& Of(AnimationType type);
};

}  // namespace sf
