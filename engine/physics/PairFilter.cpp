/*
 * Decides which object pairs Bullet keeps for contact tests, first by the layer masks in both
 * directions, then by PhysicsObject::NeedsPair.
 */
#include "engine/physics/PairFilter.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/PhysicsObject.h"

namespace sf {

namespace {
const PhysicsObject* ObjectOf(const btBroadphaseProxy* proxy) {
  return PhysicsObject::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}
}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0) return false;
  if ((b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0) return false;
  const PhysicsObject* objectA = ObjectOf(a);
  const PhysicsObject* objectB = ObjectOf(b);
  // When either side has no PhysicsObject behind it, the masks alone decide.
  if (!objectA || !objectB) return true;
  return PhysicsObject::NeedsPair(*objectA, *objectB);
}

}  // namespace sf
