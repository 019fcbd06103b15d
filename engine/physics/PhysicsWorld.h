// PhysicsWorld: the game's rigid-body simulation on Bullet. The app adds it to
// the world as a system (world.AddSystem) and as a service
// (world.SetService<PhysicsWorld>) before building scenes, and keeps it alive
// longer than the world (declare it first). Rigidbodies and colliders join it
// when they are enabled and leave it when they are disabled or destroyed.
//
// The world calls FixedStep once per 0.02 s of game time (never at time scale
// 0). Each step, in this order:
//   1. follows the scene: colliders placed with the right body, shapes,
//      layers and rigidbody fields brought up to date, and every node moved by
//      game code (a teleport, a moving hazard, the platform shrinking) moved
//      in Bullet too; bodies resting on a static that changed are woken;
//   2. applies drag and the forces gathered since the last step;
//   3. takes exactly one Bullet step of dt;
//   4. writes the pose of each moving body back to its node;
//   5. collects the contacts, merged per pair;
//   6. calls the collision and trigger handlers (see CollisionHandler.h).
//
// Layers: a node's layer (0-31) decides what it collides with, through a
// matrix in which every pair collides until SetLayerCollision says otherwise.
// The solid colliders of one rigidbody collide as its node's layer; triggers
// and ray casts use each collider's own node layer. Changes are picked up at
// the next step.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsStats.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RaycastTriggers.h"

namespace sf {

class BulletScene;
class CallbackQueue;
class Collider;
class ContactTracker;
class MeshShapeCache;
class PhysicsObject;
class Rigidbody;
class RigidbodyObject;
struct PhysicsContext;

class PhysicsWorld final : public WorldSystem {
 public:
  static constexpr uint32_t kAllLayers = ~uint32_t{0};
  /// Rays reach at most this far, whatever distance they are given.
  static constexpr float kMaxRayDistance = 10000.0f;

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void FixedStep(float dt) override;
  /// Forgets what the unloaded scene left behind (its bodies already left as they were disabled).
  void SceneUnloaded() override;

  Vec3 Gravity() const;
  void SetGravity(Vec3 gravity);

  /// Whether nodes on layers `a` and `b` collide (and trigger each other). Layers outside
  /// 0-31 are refused with a warning.
  void SetLayerCollision(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const { return layers_.Collides(a, b); }

  /// The closest collider on a layer of `layerMask` (one bit per layer) along the ray from
  /// `origin` in `direction` (any length) within `maxDistance`. Fills `out` (if given) and
  /// returns true on a hit. A ray starting inside a collider does not hit that collider.
  /// The ray sees the scene as it is now, including what moved since the last step.
  bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask, RaycastHit* out,
               RaycastTriggers triggers = RaycastTriggers::Hit);

  PhysicsStats Stats() const;

 private:
  friend class Collider;
  friend class Rigidbody;

  /// The physics world registered with `world`, or nullptr with a warning naming `node`.
  static PhysicsWorld* Of(World& world, const Node& node);
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(Rigidbody& rigidbody);
  void Unregister(Rigidbody& rigidbody);
  /// The nearest rigidbody in this world up the collider's hierarchy.
  Rigidbody* FindOwner(const Collider& collider) const;

  PhysicsContext Context();
  /// Step 1: the Bullet objects brought up to date with the scene. A ray passes the layers it
  /// looks at: objects with no collider on them can wait for the step.
  void FollowScene(uint32_t layerMask = kAllLayers);
  /// Puts every collider into the object it belongs to now (a body, or one of its own).
  void PlaceColliders();
  /// Takes a collider out of the object it is part of.
  void Detach(Collider& collider);
  void RemoveObject(PhysicsObject* object);
  /// For statics that moved or were rescaled: moves the contact points Bullet keeps on a
  /// rescaled surface with it, and wakes the bodies touching them.
  void RefreshContactsOf(const std::vector<PhysicsObject*>& changed);

  std::unique_ptr<BulletScene> scene_;
  std::unique_ptr<MeshShapeCache> meshes_;
  LayerMatrix layers_;
  std::unique_ptr<ContactTracker> contacts_;
  std::unique_ptr<CallbackQueue> callbacks_;
  std::vector<Collider*> colliders_;  // registered, in registration order
  std::unordered_map<const Node*, Rigidbody*> rigidbodies_;
  std::vector<RigidbodyObject*> bodies_;  // the rigidbody objects among objects_
  std::vector<PhysicsObject*> changed_;   // reused by FollowScene
  uint64_t steps_ = 0;
  /// The broadphase boxes of the bodies a step moved are brought up to date once, by the first
  /// ray after the step (moves made by the game are handled as they are followed).
  bool boxesAfterStep_ = true;
  size_t shapeBuilds_ = 0;
  // Last: every object leaves Bullet before the Bullet world goes.
  std::vector<std::unique_ptr<PhysicsObject>> objects_;
};

}  // namespace sf
