// Blinker: makes an element pulse (grow to `scale` over `dur`, shrink back to
// 1 over `dur`, again and again) from its start until Stop is called or it is
// disabled; Blink starts it over. It works on its node's local scale. Only one
// pulse ever runs at a time, however often Blink is called.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/TweenRef.h"

namespace sf {

class Blinker final : public Behaviour {
 public:
  bool start = false;  ///< pulsing is wanted
  TweenRef blinker;    ///< the running grow half
  float scale = 1.2f;  ///< peak scale
  float dur = 0.2f;    ///< seconds of each half pulse

  /// Starts the pulse over from the element's current scale.
  void Blink();
  /// Ends the pulse: back to scale 1 at once (a shrinking half still running finishes at 1).
  void Stop();
  /// One pulse while `start` holds, then the next.
  void Anim();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  TweenRef shrink_;  // the running shrink half
};

}  // namespace sf
