// TransitionSide: the settings of one half of a scene transition, the entry
// (the panels leave and uncover the new scene) or the exit (the panels arrive
// and cover the old one), gathered from a scene's TransitionSettings so each
// animation reads one set of names whichever half it plays.
#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Ease.h"
#include "game/scenes/TransitionTypes.h"

namespace sf {

struct TransitionSide {
  float duration = 0;  ///< seconds of the main tween
  AnimationType animation = AnimationType::Fade;
  SlideType slideType = SlideType::Single;
  SlideDirection slideDirection = SlideDirection::LeftToRight;
  CircleSlide circleSlide = CircleSlide::Static;
  float circleSize = 0;  ///< diameter of the circle while it travels
  Ease circleEase = Ease::Linear;
  float circleDuration = 0;           ///< seconds of the circle's travel
  Color backColor = Color::Black();   ///< the first panel, and the circle
  Color frontColor = Color::Black();  ///< the second panel of a double slide
  Ease ease = Ease::Linear;           ///< easing of the main tween
};

}  // namespace sf
