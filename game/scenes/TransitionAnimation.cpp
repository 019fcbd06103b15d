/*
 * Maps an animation type to one shared object of its class. The objects hold no state, so separate
 * transitions can use the same one.
 */
#include "game/scenes/TransitionAnimation.h"

#include "game/scenes/CircleTransition.h"
#include "game/scenes/FadeTransition.h"
#include "game/scenes/SlideTransition.h"

namespace sf {

const TransitionAnimation& TransitionAnimation::Of(AnimationType type) {
  static const SlideTransition slide;
  static const FadeTransition fade;
  static const CircleTransition circle;
  switch (type) {
    case AnimationType::Slide:
      return slide;
    case AnimationType::Fade:
      return fade;
    case AnimationType::Circle:
      return circle;
  }
  // Reached by a value that no case names; it plays as a fade.
  return fade;
}

}  // namespace sf
