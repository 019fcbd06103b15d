/*
 * Filters a Bullet ray test in two stages and keeps the closest hit that passes. needsCollision
 * rejects whole objects by trigger setting and layer before their shapes are tested.
 * addSingleResult then checks the one collider that was hit, because a compound can mix colliders
 * on wanted and unwanted layers.
 */
#include "engine/physics/LayeredRayCallback.h"

#include "engine/core/Node.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsObject.h"

namespace sf {

LayeredRayCallback::LayeredRayCallback(uint32_t layerMask, RaycastTriggers triggers)
    : layerMask_(layerMask), triggers_(triggers) {}

bool LayeredRayCallback::Sees(const Collider& collider) const {
  return (LayerMatrix::Bit(collider.GetNode().Layer()) & layerMask_) != 0;
}

bool LayeredRayCallback::needsCollision(btBroadphaseProxy* proxy) const {
  const PhysicsObject* object =
      PhysicsObject::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  if (!object) return false;
  if (object->IsTrigger() && triggers_ == RaycastTriggers::Ignore) return false;
  return object->HasColliderOnLayers(layerMask_);
}

btScalar LayeredRayCallback::addSingleResult(btCollisionWorld::LocalRayResult& result,
                                             bool normalInWorldSpace) {
  PhysicsObject* object = PhysicsObject::Of(result.m_collisionObject);
  // Inside a compound shape Bullet numbers the child it hit; other shapes have one collider.
  const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
  Collider* collider = object ? object->ColliderAt(child) : nullptr;
  // Returning the unchanged fraction does not shorten the ray, so a wanted collider behind this
  // one can still be reported.
  if (!collider || !Sees(*collider)) return m_closestHitFraction;  // not for this ray: keep looking
  m_closestHitFraction = result.m_hitFraction;
  m_collisionObject = result.m_collisionObject;
  object_ = object;
  collider_ = collider;
  // Bullet may give the normal in the object's own frame; the basis then turns it into world
  // space.
  normal_ = normalInWorldSpace ? result.m_hitNormalLocal
                               : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
  return result.m_hitFraction;
}

}  // namespace sf
