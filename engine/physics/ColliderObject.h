// Internal to the physics layer (includes Bullet): a collider that is a Bullet
// object of its own: a static collider (moved as a kinematic object once its
// node moves, so what it sweeps is pushed with the right speed) or a trigger
// (which follows its node, on a rigidbody or not). A new node scale rescales
// the shape in place where the collider can (triangle meshes), otherwise the
// shape is rebuilt.
#pragma once

#include "engine/physics/PhysicsObject.h"

namespace sf {

class ColliderObject final : public PhysicsObject {
 public:
  /// `owner` is the rigidbody a trigger moves with (nullptr for a static collider).
  ColliderObject(const PhysicsContext& context, Collider& collider, Rigidbody* owner);

  Rigidbody* OwnerRigidbody() const override { return owner_; }
  Node& ReportedNode() const override;
  bool Sync() override;
  Vec3 LastRescale() const override { return lastRescale_; }

 private:
  void BecomeKinematic();

  Collider& collider_;
  Rigidbody* owner_;
  bool kinematic_ = false;
  bool poseKnown_ = false;
  Vec3 lastOrigin_{};
  Quat lastRotation_{};
  Vec3 lastRescale_ = Vec3::One();
};

}  // namespace sf
