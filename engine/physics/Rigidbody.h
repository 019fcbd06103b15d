// Rigidbody: makes its node a simulated body. Every collider on the node and
// on child nodes without a rigidbody of their own forms its shape, at their
// offsets; the node follows the body after each physics step. Setting the
// node's position or rotation from game code teleports the body.
// A kinematic body is not pushed by anything: it goes where its node (or
// MovePosition) puts it and pushes dynamic bodies out of the way.
// Fields may change at any time; the next physics step applies them.
// Velocities are in metres per second, angular ones in radians per second.
#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace sf {

class PhysicsWorld;
class RigidbodyObject;

class Rigidbody final : public Behaviour {
 public:
  float mass = 1;             ///< kilograms (at least 1e-7)
  float drag = 0;             ///< per second: each step v *= 1 / (1 + drag x step)
  float angularDrag = 0.05f;  ///< the same for the angular velocity
  bool useGravity = true;
  bool isKinematic = false;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 radiansPerSecond);
  /// Where the simulation has the body (its node's position).
  Vec3 Position() const;
  Quat Rotation() const;
  /// Moves the body to `position` at the next step; a kinematic body sweeps there, pushing what
  /// is in the way.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);
  /// Puts the body to rest until something touches it or a force reaches it.
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class RigidbodyObject;

  float SafeMass() const { return mass > 1e-7f ? mass : 1e-7f; }
  /// Velocity with the frozen axes removed.
  Vec3 Constrained(Vec3 velocity, bool angular) const;

  PhysicsWorld* physics_ = nullptr;
  RigidbodyObject* object_ = nullptr;  // the simulated body while enabled in a physics world
  // Kept while there is no simulated body, and handed to the next one.
  Vec3 velocity_{}, angularVelocity_{};
  // Gathered until the next step.
  Vec3 pendingForce_{}, pendingAcceleration_{};
  std::optional<Vec3> pendingPosition_;
  std::optional<Quat> pendingRotation_;
};

}  // namespace sf
