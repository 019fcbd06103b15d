// Internal to the physics layer (includes Bullet): the simulated body of one
// Rigidbody. Its shape is every solid collider placed with it, at their
// offsets from the rigidbody's node (one compound shape when there are
// several or one sits off centre). It applies the rigidbody's fields before
// each step, follows its node when game code moves it, applies the gathered
// forces and drag, and writes the simulated pose back to the node.
#pragma once

#include "engine/physics/PhysicsObject.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace sf {

class RigidbodyObject final : public PhysicsObject {
 public:
  RigidbodyObject(const PhysicsContext& context, Rigidbody& rigidbody);
  /// Hands the body's velocities back to the rigidbody for the next body it gets.
  ~RigidbodyObject() override;

  bool IsDynamic() const override;
  Rigidbody* OwnerRigidbody() const override { return &rigidbody_; }
  Node& ReportedNode() const override;
  bool Sync() override;

  /// Adds a solid collider to the shape (rebuilt at the next sync).
  void AddCollider(Collider& collider);
  /// Drag, then the forces gathered since the last step.
  void PrepareStep(float dt);
  /// Writes the simulated pose to the node (dynamic bodies only).
  void WriteBack();

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);
  Vec3 Position() const;
  Quat Rotation() const;
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

 private:
  void ApplyMass();
  void ApplyMotionSettings();
  void SyncPose();

  Rigidbody& rigidbody_;
  bool appliedKinematic_ = false;
  float appliedMass_ = 0;
  RigidbodyConstraints appliedConstraints_ = RigidbodyConstraints::None;
  bool poseKnown_ = false;
  Vec3 lastPosition_{};  // the node pose physics last wrote or followed
  Quat lastRotation_{};
};

}  // namespace sf
