/*
 * Enabling registers the collider with its node's physics world, if there is one; disabling
 * unregisters it through physics_.
 */
#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace sf {

void Collider::OnEnable() {
  if (PhysicsWorld* physics = PhysicsWorld::Of(GetWorld(), GetNode())) physics->Register(*this);
}

void Collider::OnDisable() {
  if (physics_) physics_->Unregister(*this);
}

}  // namespace sf
