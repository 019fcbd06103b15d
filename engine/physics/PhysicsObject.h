// Internal to the physics layer (includes Bullet): one Bullet collision
// object and the colliders it stands for. Two kinds derive from it: the body
// of a rigidbody (all its solid colliders, as one shape) and a collider of its
// own (static, kinematic when its node moves, or a trigger). The object keeps
// the shapes it built, so a collider that leaves never leaves Bullet pointing
// at freed memory; its shape goes at the next rebuild.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsContext.h"

namespace sf {

class Collider;
class Node;
class Rigidbody;

class PhysicsObject {
 public:
  PhysicsObject(const PhysicsContext& context, ObjectId key, bool trigger);
  virtual ~PhysicsObject();
  PhysicsObject(const PhysicsObject&) = delete;
  PhysicsObject& operator=(const PhysicsObject&) = delete;

  /// The object a Bullet collision object stands for, or nullptr for a foreign one.
  static PhysicsObject* Of(const btCollisionObject* object);
  /// Whether contacts between two objects can matter to anyone.
  static bool NeedsPair(const PhysicsObject& a, const PhysicsObject& b);

  btRigidBody& Body() const { return *body_; }
  bool InScene() const { return inScene_; }
  /// Stable over rebuilds: the rigidbody's id, or the collider's for a collider of its own.
  ObjectId Key() const { return key_; }
  bool IsTrigger() const { return trigger_; }
  /// A rigidbody's body that the simulation moves (not kinematic).
  virtual bool IsDynamic() const { return false; }
  /// The rigidbody this object moves with, or nullptr for a static collider.
  virtual Rigidbody* OwnerRigidbody() const = 0;
  /// The node a Collision or RaycastHit names for this object.
  virtual Node& ReportedNode() const = 0;

  /// Brings the Bullet object up to date with the scene: shapes, layer filter, settings and
  /// pose. True when a static or kinematic object moved or changed, so that bodies resting on
  /// it must wake.
  virtual bool Sync() = 0;
  /// How much the last Sync stretched the shape in place, per local axis (one when it did not).
  /// Contact points Bullet keeps on the shape must move with its surface.
  virtual Vec3 LastRescale() const { return Vec3::One(); }

  /// The collider behind Bullet's child shape `childIndex` (as contacts and ray hits number
  /// them), or nullptr once that collider left.
  Collider* ColliderAt(int childIndex) const;
  /// Stops standing for a collider that was disabled or destroyed.
  void ForgetCollider(const Collider& collider);
  /// True when one of its colliders' nodes is on a layer of `layerMask`.
  bool HasColliderOnLayers(uint32_t layerMask) const;

  /// Notes the velocity before a step, for the relative velocity of the contacts it makes.
  void RememberVelocity();
  Vec3 VelocityBeforeStep() const { return velocityBeforeStep_; }

 protected:
  /// One collider's shape and where it sits in the object.
  struct Part {
    Collider* collider = nullptr;
    std::unique_ptr<ColliderShape> shape;
    Vec3 offset{};  // in the object's frame, unscaled
    Quat rotation{};
    Vec3 scale = Vec3::One();  // the collider node's lossy scale the shape was built for
  };

  /// Builds every part's shape anew and sets the object's shape (a compound when needed).
  void RebuildShape();
  /// True when the object has something to collide with.
  bool HasShape() const { return hasShape_; }
  /// The layer of `node` as physics uses it (0-31), warning once about one outside that range.
  int LayerOf(const Node& node);
  /// True when `layer` or the layer matrix changed since the object entered the scene.
  bool FilterChanged(int layer) const;
  void EnterScene(int layer);
  void LeaveScene();

  PhysicsContext context_;
  std::vector<Part> parts_;
  Vec3 velocityBeforeStep_{};
  std::unique_ptr<btRigidBody> body_;
  bool shapeDirty_ = true;

 private:
  ObjectId key_;
  bool trigger_;
  bool inScene_ = false;
  bool hasShape_ = false;
  bool warnedLayer_ = false;
  int sceneLayer_ = -1;
  uint64_t sceneRevision_ = 0;
  std::vector<int> childParts_;  // part index of each Bullet child shape
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btEmptyShape> empty_;
};

}  // namespace sf
