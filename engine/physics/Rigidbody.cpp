/*
 * Lets game code use a rigidbody whether or not it is being simulated. While object_ is set,
 * velocity, pose and sleep calls go to the simulated body; otherwise velocities are kept in the
 * component and moves act on the node directly. Continuous forces and move targets are stored here
 * until RigidbodyObject consumes them in a step, while impulses and velocity changes take effect
 * at once.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidbodyObject.h"

namespace sf {

void Rigidbody::OnEnable() {
  if (PhysicsWorld* physics = PhysicsWorld::Of(GetWorld(), GetNode())) physics->Register(*this);
}

void Rigidbody::OnDisable() {
  if (physics_) physics_->Unregister(*this);
}

Vec3 Rigidbody::Constrained(Vec3 velocity, bool angular) const {
  const bool frozen = angular ? FreezesRotation(constraints) : FreezesPosition(constraints);
  return frozen ? Vec3::Zero() : velocity;
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      pendingForce_ += force;
      return;
    case ForceMode::Acceleration:
      pendingAcceleration_ += force;
      return;
    case ForceMode::Impulse:
      // An impulse of 10 on a mass of 2 adds 5 m/s. SafeMass keeps a zero or negative mass from
      // breaking the division, and a frozen position turns the added velocity into zero.
      if (!isKinematic) SetVelocity(Velocity() + Constrained(force / SafeMass(), false));
      return;
    case ForceMode::VelocityChange:
      if (!isKinematic) SetVelocity(Velocity() + Constrained(force, false));
      return;
  }
}

Vec3 Rigidbody::Velocity() const { return object_ ? object_->Velocity() : velocity_; }

void Rigidbody::SetVelocity(Vec3 velocity) {
  if (object_) {
    object_->SetVelocity(velocity);
  } else {
    velocity_ = Constrained(velocity, false);
  }
}

Vec3 Rigidbody::AngularVelocity() const { return object_ ? object_->AngularVelocity() : angularVelocity_; }

void Rigidbody::SetAngularVelocity(Vec3 radiansPerSecond) {
  if (object_) {
    object_->SetAngularVelocity(radiansPerSecond);
  } else {
    angularVelocity_ = Constrained(radiansPerSecond, true);
  }
}

Vec3 Rigidbody::Position() const { return object_ ? object_->Position() : GetNode().Position(); }

Quat Rigidbody::Rotation() const { return object_ ? object_->Rotation() : GetNode().Rotation(); }

void Rigidbody::MovePosition(Vec3 position) {
  if (object_) {
    // Held for SyncPose; a second call before the next step replaces the first.
    pendingPosition_ = position;
  } else {
    GetNode().SetPosition(position);
  }
}

void Rigidbody::MoveRotation(Quat rotation) {
  if (object_) {
    pendingRotation_ = rotation;
  } else {
    GetNode().SetRotation(rotation);
  }
}

void Rigidbody::Sleep() {
  if (object_) object_->Sleep();
}

void Rigidbody::WakeUp() {
  if (object_) object_->WakeUp();
}

bool Rigidbody::IsSleeping() const { return object_ && object_->IsSleeping(); }

}  // namespace sf
