// Platform: the round arena that shrinks while a match is played, faster with
// every bot that has fallen. Everything on it (spawn, wander and hazard
// points) moves inwards with it. It never shrinks below a small minimum, so a
// long match cannot turn it inside out.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace sf {

class Platform final : public Behaviour {
 public:
  /// The smallest local scale of the round top (a disc about one spinner wide).
  static constexpr float kMinimumScale = 2.0f;

  float speed() const { return _speed; }
  void SetSpeed(float s) { _speed = s; }
  Vec3 cachedScale;

  void Start() override;
  void Update() override;

 private:
  float _speed = 0.05f;
};

}  // namespace sf
