// Internal to the physics layer (includes Bullet): decides which pairs of
// Bullet objects are worth testing for contact: their layers must collide,
// they must not be parts of the same rigidbody, and something must come of
// the contact (a moving body, or a trigger with a rigidbody on one side).
// Static against static or kinematic never is.
#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace sf {

class PairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

}  // namespace sf
