/*
 * Connects colliders and rigidbodies to Bullet objects and runs the fixed step. objects_ owns the
 * PhysicsObjects, while bodies_, the colliders and the rigidbodies hold raw pointers to them,
 * which RemoveObject and Detach must keep in step. A step places the colliders, syncs the objects,
 * prepares the bodies, lets Bullet simulate, writes the results back, and only then collects
 * contacts and delivers callbacks. Raycast does the same placing and syncing first, so it also
 * sees changes made between steps.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/CallbackQueue.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderObject.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayeredRayCallback.h"
#include "engine/physics/MeshShapeCache.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyObject.h"

namespace sf {

PhysicsWorld::PhysicsWorld()
    : scene_(std::make_unique<BulletScene>()),
      meshes_(std::make_unique<MeshShapeCache>()),
      contacts_(std::make_unique<ContactTracker>()),
      callbacks_(std::make_unique<CallbackQueue>()) {}

PhysicsWorld::~PhysicsWorld() {
  // Behaviours still registered (the world outlives us) must not call back into a dead world.
  objects_.clear();
  for (Collider* c : colliders_) {
    c->physics_ = nullptr;
    c->object_ = nullptr;
    c->owner_ = nullptr;
  }
  for (auto& [node, rigidbody] : rigidbodies_) {
    rigidbody->physics_ = nullptr;
    rigidbody->object_ = nullptr;
  }
}

PhysicsWorld* PhysicsWorld::Of(World& world, const Node& node) {
  PhysicsWorld* physics = world.Find<PhysicsWorld>();
  if (!physics)
    Log::Warnf(
        "physics: '{}' has a rigidbody or collider but no PhysicsWorld is registered; it is not simulated",
        node.Name());
  return physics;
}

// Holds references to this world's members, so objects built with it count straight into
// shapeBuilds_.
PhysicsContext PhysicsWorld::Context() { return PhysicsContext{*scene_, *meshes_, layers_, shapeBuilds_}; }

// --- membership ----------------------------------------------------------------

void PhysicsWorld::Register(Collider& collider) {
  // The collider gets no object yet; PlaceColliders finds its owner and places it at the next step
  // or raycast.
  collider.physics_ = this;
  colliders_.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
  Detach(collider);
  std::erase(colliders_, &collider);
  collider.physics_ = nullptr;
}

void PhysicsWorld::Register(Rigidbody& rigidbody) {
  const Node* node = &rigidbody.GetNode();
  if (!rigidbodies_.try_emplace(node, &rigidbody).second) {
    Log::Warnf("physics: '{}' has a second rigidbody; only the first is simulated", node->Name());
    return;
  }
  rigidbody.physics_ = this;
  auto object = std::make_unique<RigidbodyObject>(Context(), rigidbody);
  rigidbody.object_ = object.get();
  bodies_.push_back(object.get());
  objects_.push_back(std::move(object));
}

void PhysicsWorld::Unregister(Rigidbody& rigidbody) {
  // Register does not set physics_ on a refused second rigidbody; without this check,
  // unregistering it would erase the first one's entry from the map.
  if (rigidbody.physics_ != this) return;
  // Its colliders (solid parts and triggers riding on it) find a new place at the next step.
  for (Collider* c : colliders_)
    if (c->owner_ == &rigidbody) Detach(*c);
  // Comes after the loop, because Detach still calls ForgetCollider on this object.
  RemoveObject(rigidbody.object_);
  rigidbodies_.erase(&rigidbody.GetNode());
  rigidbody.object_ = nullptr;
  rigidbody.physics_ = nullptr;
}

Rigidbody* PhysicsWorld::FindOwner(const Collider& collider) const {
  // Starts at the collider's own node and walks up, so the nearest rigidbody wins.
  for (const Node* n = &collider.GetNode(); n; n = n->Parent()) {
    auto it = rigidbodies_.find(n);
    if (it != rigidbodies_.end()) return it->second;
  }
  return nullptr;
}

void PhysicsWorld::PlaceColliders() {
  for (Collider* c : colliders_) {
    Rigidbody* owner = FindOwner(*c);
    // A trigger has an object of its own even under a rigidbody; a solid collider has one only
    // when no rigidbody owns it.
    const bool ownObject = c->isTrigger || !owner;
    if (!ownObject && !c->CanMoveWithBody()) {
      if (!c->warnedStaticOnly_)
        Log::Warnf(
            "physics: the collider on '{}' can only be static; it is left out of the rigidbody on '{}'",
            c->GetNode().Name(), owner->GetNode().Name());
      c->warnedStaticOnly_ = true;
      Detach(*c);
      continue;
    }
    // Neither the owner nor the trigger flag changed, so the object is kept, and with it the
    // contacts Bullet holds for it.
    if (c->object_ && c->owner_ == owner && c->placedAsTrigger_ == c->isTrigger) continue;
    Detach(*c);
    c->owner_ = owner;
    c->placedAsTrigger_ = c->isTrigger;
    if (ownObject) {
      auto object = std::make_unique<ColliderObject>(Context(), *c, owner);
      c->object_ = object.get();
      objects_.push_back(std::move(object));
    } else {
      owner->object_->AddCollider(*c);
      c->object_ = owner->object_;
    }
  }
}

void PhysicsWorld::Detach(Collider& collider) {
  if (PhysicsObject* object = collider.object_) {
    // A ColliderObject stands for this collider alone and goes with it; a rigidbody's object is
    // shared, so it only forgets the collider.
    if (dynamic_cast<ColliderObject*>(object)) {
      RemoveObject(object);
    } else {
      object->ForgetCollider(collider);
    }
  }
  collider.object_ = nullptr;
  collider.owner_ = nullptr;
}

void PhysicsWorld::RemoveObject(PhysicsObject* object) {
  // The raw pointer goes before its object is destroyed below; for a ColliderObject there is none
  // to erase.
  std::erase(bodies_, object);
  std::erase_if(objects_, [&](const std::unique_ptr<PhysicsObject>& o) { return o.get() == object; });
}

// --- stepping ------------------------------------------------------------------

void PhysicsWorld::FollowScene(uint32_t layerMask) {
  // Placing comes first, since the layer test and Sync work on the colliders each object holds.
  PlaceColliders();
  changed_.clear();
  for (auto& object : objects_) {
    // With a narrower mask, as a raycast may pass, only objects the ray could hit are synced; the
    // others wait for a later call.
    if (layerMask != kAllLayers && !object->HasColliderOnLayers(layerMask)) continue;
    if (object->Sync()) changed_.push_back(object.get());
  }
  if (!changed_.empty()) RefreshContactsOf(changed_);
}

void PhysicsWorld::RefreshContactsOf(const std::vector<PhysicsObject*>& changed) {
  // Bullet keeps contact points from step to step, anchored to each object's frame. When a
  // platform shrinks, the point under a ball must shrink with it, or the ball would rest on
  // a point the platform no longer has. And a body asleep on it would hang in the air.
  auto changedOf = [&](const btCollisionObject* o) -> PhysicsObject* {
    PhysicsObject* object = PhysicsObject::Of(o);
    return std::find(changed.begin(), changed.end(), object) != changed.end() ? object : nullptr;
  };
  btDispatcher& dispatcher = scene_->Dispatcher();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    // Either object of a manifold may have changed, or both, so each takes a turn as the changed
    // side while the opposite one is woken.
    for (int side = 0; side < 2; ++side) {
      const btCollisionObject* self = side == 0 ? m->getBody0() : m->getBody1();
      const btCollisionObject* other = side == 0 ? m->getBody1() : m->getBody0();
      PhysicsObject* object = changedOf(self);
      if (!object) continue;
      const btVector3 rescale = ToBullet(object->LastRescale());
      // With a LastRescale of 0.9 along X, a contact point at local x = 4 moves to 3.6.
      if (rescale != btVector3(1, 1, 1)) {
        for (int p = 0; p < m->getNumContacts(); ++p) {
          btManifoldPoint& point = m->getContactPoint(p);
          (side == 0 ? point.m_localPointA : point.m_localPointB) *= rescale;
        }
      }
      // Bullet ignores activate() on static and kinematic objects unless it is forced, so only
      // sleeping dynamic bodies wake.
      if (PhysicsObject* touching = PhysicsObject::Of(other); touching && !other->isActive())
        touching->Body().activate();
    }
  }
}

void PhysicsWorld::FixedStep(float dt) {
  FollowScene();
  for (RigidbodyObject* body : bodies_) body->PrepareStep(dt);
  // Once the step has run, the solver has already changed the velocities, so the speed before
  // impact must be noted here.
  for (auto& object : objects_) object->RememberVelocity();
  scene_->Step(dt);
  ++steps_;
  // The bodies have moved, so the next Raycast has to refresh the bounding boxes.
  boxesAfterStep_ = false;
  for (RigidbodyObject* body : bodies_) body->WriteBack();
  contacts_->Collect(scene_->Dispatcher(), *callbacks_);
  // Delivered last, so callback code runs after every body has written back and the manifolds have
  // been read.
  callbacks_->Deliver();
}

// Trees freed along with the scene's colliders leave expired entries in the cache, which are
// dropped here.
void PhysicsWorld::SceneUnloaded() { meshes_->Prune(); }

// --- settings and queries --------------------------------------------------------

Vec3 PhysicsWorld::Gravity() const { return scene_->Gravity(); }

void PhysicsWorld::SetGravity(Vec3 gravity) { scene_->SetGravity(gravity); }

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  if (!layers_.Set(a, b, collide)) Log::Warnf("physics: SetLayerCollision({}, {}): layers are 0-31", a, b);
}

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                           RaycastHit* out, RaycastTriggers triggers) {
  const float length = direction.Length();
  // The negated comparisons also refuse NaN, which a plain "length <= 1e-6f" would let through.
  // The length test also keeps the division below away from zero.
  if (!(length > 1e-6f) || !(maxDistance > 0)) return false;
  const Vec3 unit = direction / length;
  // Capped so that even an infinite maxDistance gives Bullet a bounded end point.
  const float reach = std::min(maxDistance, kMaxRayDistance);
  FollowScene(layerMask);
  // Done once after a step, however many rays follow before the next one.
  if (!boxesAfterStep_) {
    scene_->World().updateAabbs();  // bodies moved by the last step
    boxesAfterStep_ = true;
  }
  const btVector3 from = ToBullet(origin);
  const btVector3 to = ToBullet(origin + unit * reach);
  LayeredRayCallback callback(layerMask, triggers);
  scene_->World().rayTest(from, to, callback);
  // hasHit() looks at m_collisionObject, which addSingleResult sets together with its object and
  // collider, so neither is null below.
  if (!callback.hasHit()) return false;
  if (out) {
    // The fraction runs from 0 at the origin to 1 at the full reach: 0.2 of a reach of 50 is a
    // distance of 10.
    out->distance = reach * float(callback.m_closestHitFraction);
    out->point = origin + unit * out->distance;
    out->normal = FromBullet(callback.HitNormal()).Normalized();
    out->collider = callback.HitCollider();
    out->node = &callback.HitObject()->ReportedNode();
    out->rigidbody = callback.HitObject()->OwnerRigidbody();
  }
  return true;
}

PhysicsStats PhysicsWorld::Stats() const {
  PhysicsStats stats;
  stats.steps = steps_;
  stats.collisionObjects = static_cast<size_t>(scene_->World().getNumCollisionObjects());
  // A refused second rigidbody on a node is not counted, as Register returns before adding it to
  // bodies_.
  stats.rigidbodies = bodies_.size();
  stats.meshTreesBuilt = meshes_->TreesBuilt();
  stats.shapeBuilds = shapeBuilds_;
  return stats;
}

}  // namespace sf
