// Collider: the base of every collision shape a node can carry. A collider
// moves with the nearest rigidbody up its hierarchy (becoming one part of that
// body's compound shape, at its offset from the body); without one it is
// static, and if its node moves anyway it is moved as a kinematic object.
// A trigger collider never blocks anything: it only reports what enters it.
// The node's lossy scale applies to every shape. Fields may change at any
// time; the physics world picks the change up at its next step.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace sf {

class ColliderObject;
class ColliderShape;
class MeshShapeCache;
class PhysicsObject;
class PhysicsWorld;
class Rigidbody;
class RigidbodyObject;

class Collider : public Behaviour {
 public:
  Vec3 center{};           ///< offset of the shape in the node's local space
  bool isTrigger = false;  ///< reports entering colliders instead of colliding

  void OnEnable() override;
  void OnDisable() override;

 protected:
  friend class ColliderObject;
  friend class PhysicsObject;
  friend class PhysicsWorld;
  friend class RigidbodyObject;

  /// Builds the Bullet shape for a node of lossy scale `scale`; nullptr when there is nothing
  /// to collide with (an empty mesh). Remembers the fields it was built from.
  virtual std::unique_ptr<ColliderShape> BuildShape(Vec3 scale, MeshShapeCache& meshes) = 0;
  /// True once a field differs from what the last BuildShape used.
  virtual bool ShapeChanged() const = 0;
  /// Adapts a built shape to a new scale without rebuilding it; false when it must be rebuilt.
  virtual bool RescaleShape(ColliderShape& /*shape*/, Vec3 /*scale*/) const { return false; }
  /// False for shapes that may only be static (triangle meshes).
  virtual bool CanMoveWithBody() const { return true; }

 private:
  PhysicsWorld* physics_ = nullptr;  // the world this collider is registered with
  PhysicsObject* object_ = nullptr;  // the Bullet object it is part of
  Rigidbody* owner_ = nullptr;       // the rigidbody it was placed with
  bool placedAsTrigger_ = false;
  bool warnedStaticOnly_ = false;
};

}  // namespace sf
