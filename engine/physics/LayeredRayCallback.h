// Internal to the physics layer (includes Bullet): Bullet's closest-hit ray
// test, seeing only colliders whose node layer is in a mask (each collider's
// own node, also inside a rigidbody's compound shape) and, on request,
// passing through triggers.
#pragma once

#include <btBulletCollisionCommon.h>

#include <cstdint>

#include "engine/physics/RaycastTriggers.h"

namespace sf {

class Collider;
class PhysicsObject;

class LayeredRayCallback final : public btCollisionWorld::RayResultCallback {
 public:
  LayeredRayCallback(uint32_t layerMask, RaycastTriggers triggers);

  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

  PhysicsObject* HitObject() const { return object_; }
  Collider* HitCollider() const { return collider_; }
  const btVector3& HitNormal() const { return normal_; }

 private:
  bool Sees(const Collider& collider) const;

  uint32_t layerMask_;
  RaycastTriggers triggers_;
  PhysicsObject* object_ = nullptr;
  Collider* collider_ = nullptr;
  btVector3 normal_{0, 0, 0};
};

}  // namespace sf
