// Easing curves for tweens. Each curve maps the normalised time t in [0, 1] of
// a tween to the share of the way it has travelled: every curve starts exactly
// at 0 and ends exactly at 1, Back and Elastic overshoot on the way, Bounce
// rebounds off the end value. Times outside [0, 1] are clamped.
#pragma once

namespace sf {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// The curve's value at normalised time t (clamped to [0, 1]); exactly 0 at 0 and 1 at 1.
float EaseValue(Ease ease, float t);

/// The curve's name as written in the enum ("OutQuad"), for logs and test names.
const char* EaseName(Ease ease);

}  // namespace sf
