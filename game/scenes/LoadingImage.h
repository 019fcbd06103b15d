// LoadingImage: a small animated loading icon. From its first frame it loops
// for as long as it lives: half a turn (to 180 degrees about the viewing
// axis) in 1 s, then straight back to no turn at once while it shrinks to
// nothing in 0.4 s, then it grows back to its full size in 0.4 s, and again.
// Its full size is the scale it has when it starts. It runs in game time.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenRef.h"

namespace sf {

class LoadingImage final : public Behaviour {
 public:
  static constexpr float kTurnDegrees = 180;
  static constexpr float kTurnSeconds = 1.0f;
  static constexpr float kShrinkSeconds = 0.4f;
  static constexpr float kGrowSeconds = 0.4f;

  void Start() override;
  void OnDestroy() override;

 private:
  TweenRef loop_;
};

}  // namespace sf
