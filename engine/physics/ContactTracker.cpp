/*
 * Turns Bullet's contact manifolds into enter and exit callbacks. Collect passes the points of
 * reportable pairs to Add, which merges them into one Touch per pair, then sorts the touches and
 * walks them beside the sorted pairs of the previous step. A key found only in the new list queues
 * an enter, one found only in the old list an exit, and one in both queues nothing. Touches use
 * raw pointers within the pass, while the Memory kept for the next step uses handles, since
 * objects may be destroyed in between.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CallbackQueue.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsObject.h"
#include "engine/physics/Rigidbody.h"

namespace sf {

namespace {

/// Contacts only matter with a moving body on one side; trigger contacts with any rigidbody.
bool Reported(const PhysicsObject& a, const PhysicsObject& b) {
  if (a.IsTrigger() || b.IsTrigger()) return a.OwnerRigidbody() || b.OwnerRigidbody();
  return a.IsDynamic() || b.IsDynamic();
}

// Keeps the deepest collider at the front, where Remember and QueueEnter read it. If C becomes
// deepest in [A, B, C], the rotate gives [C, A, B]; the others keep their order.
void AddUnique(std::vector<Collider*>& colliders, Collider* collider, bool deepest) {
  auto it = std::find(colliders.begin(), colliders.end(), collider);
  if (it != colliders.end()) {
    if (deepest) std::rotate(colliders.begin(), it, it + 1);
    return;
  }
  colliders.insert(deepest ? colliders.begin() : colliders.end(), collider);
}

/// The nodes whose handlers hear about a side: each touching collider's node and the rigidbody's.
std::vector<Node*> HandlerNodes(const std::vector<Handle<Node>>& handles) {
  // Nodes destroyed since the handles were taken read null and drop out here.
  std::vector<Node*> nodes;
  for (const Handle<Node>& h : handles)
    if (Node* n = h.Get()) nodes.push_back(n);
  return nodes;
}

}  // namespace

void ContactTracker::Collect(btDispatcher& dispatcher, CallbackQueue& queue) {
  touches_.clear();
  touchIndex_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    // A manifold can outlast its contacts while the bounds still overlap, so an empty one is not a
    // touch.
    if (manifold->getNumContacts() == 0) continue;
    PhysicsObject* a = PhysicsObject::Of(manifold->getBody0());
    PhysicsObject* b = PhysicsObject::Of(manifold->getBody1());
    if (!a || !b || !Reported(*a, *b)) continue;
    for (int p = 0; p < manifold->getNumContacts(); ++p) Add(*a, *b, manifold->getContactPoint(p));
  }
  // Sorting makes the indices in touchIndex_ stale, so no Add may follow until the next Collect
  // clears both containers.
  std::sort(touches_.begin(), touches_.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });

  std::vector<Memory> next;
  next.reserve(touches_.size());
  size_t old = 0;
  for (const Touch& touch : touches_) {
    // Both lists are sorted by key, so one pass is enough. With old keys 1 and 3 and new keys 2
    // and 3, 1 exits, 2 enters and 3 carries on.
    for (; old < touching_.size() && touching_[old].key < touch.key; ++old) QueueExit(touching_[old], queue);
    // Rebuilt even for a pair that was already touching, so a later exit names the colliders and
    // nodes of the last step in which it touched.
    Memory memory{touch.key, Remember(touch.a), Remember(touch.b)};
    const bool already = old < touching_.size() && touching_[old].key == touch.key;
    if (already) {
      ++old;
    } else {
      QueueEnter(touch, memory, queue);
    }
    next.push_back(std::move(memory));
  }
  for (; old < touching_.size(); ++old) QueueExit(touching_[old], queue);
  touching_ = std::move(next);
}

void ContactTracker::Add(PhysicsObject& objectA, PhysicsObject& objectB, const btManifoldPoint& point) {
  const float distance = point.getDistance();
  const bool trigger = objectA.IsTrigger() || objectB.IsTrigger();
  // A gap of 0.005 counts as touching for a solid pair but not for a trigger, which needs a
  // distance of zero or less.
  if (distance > (trigger ? 0.0f : kTouchDistance)) return;
  Collider* colliderA = objectA.ColliderAt(point.m_index0);
  Collider* colliderB = objectB.ColliderAt(point.m_index1);
  if (!colliderA || !colliderB) return;
  ObjectId idA = trigger ? colliderA->Id() : objectA.Key();
  ObjectId idB = trigger ? colliderB->Id() : objectB.Key();
  // The smaller id becomes side a, so the key is the same whichever order Bullet lists the bodies
  // in. Ids 7 and 4 give key (4, 7), with objectB as side a and the normal flipped to point
  // towards it.
  const bool swap = idB < idA;
  if (swap) std::swap(idA, idB);
  const Key key{idA, idB, trigger};

  auto [it, added] = touchIndex_.try_emplace(key, touches_.size());
  if (added) {
    Touch touch;
    touch.key = key;
    touch.a.object = swap ? &objectB : &objectA;
    touch.b.object = swap ? &objectA : &objectB;
    touch.deepest = distance;
    touches_.push_back(std::move(touch));
  }
  Touch& touch = touches_[it->second];
  // Bullet's normal points from body 1 towards body 0.
  const Vec3 towardsA = FromBullet(point.m_normalWorldOnB);
  const Vec3 middle =
      (FromBullet(point.getPositionWorldOnA()) + FromBullet(point.getPositionWorldOnB())) * 0.5f;
  touch.points.push_back(ContactPoint{middle, swap ? -towardsA : towardsA, distance});
  // A new touch starts with deepest equal to this distance, so the comparison alone would miss its
  // first point. On a tie the earlier collider stays in front.
  const bool deepest = added || distance < touch.deepest;
  if (deepest) touch.deepest = distance;
  AddUnique(touch.a.colliders, swap ? colliderB : colliderA, deepest);
  AddUnique(touch.b.colliders, swap ? colliderA : colliderB, deepest);
}

Collision ContactTracker::About(const SideMemory& other) {
  Collision c;
  c.node = other.node;
  c.rigidbody = other.rigidbody;
  c.collider = other.collider;
  return c;
}

ContactTracker::SideMemory ContactTracker::Remember(const Side& side) {
  SideMemory memory;
  Rigidbody* rigidbody = side.object->OwnerRigidbody();
  memory.node = &side.object->ReportedNode();
  memory.rigidbody = rigidbody;
  // There is a front element because Add gives both sides a collider as soon as it creates a
  // touch.
  memory.collider = side.colliders.front();
  // Duplicate nodes may remain in this list; CallbackQueue skips the repeats.
  for (Collider* c : side.colliders) memory.handlerNodes.emplace_back(&c->GetNode());
  if (rigidbody) memory.handlerNodes.emplace_back(&rigidbody->GetNode());
  return memory;
}

void ContactTracker::QueueEnter(const Touch& touch, const Memory& memory, CallbackQueue& queue) {
  const std::vector<Node*> nodesA = HandlerNodes(memory.a.handlerNodes);
  const std::vector<Node*> nodesB = HandlerNodes(memory.b.handlerNodes);
  if (touch.key.trigger) {
    queue.QueueTrigger(CallbackQueue::Kind::TriggerEnter, nodesA, *touch.b.colliders.front());
    queue.QueueTrigger(CallbackQueue::Kind::TriggerEnter, nodesB, *touch.a.colliders.front());
    return;
  }
  // Velocities from before the step are used because the solver has already changed the current
  // ones. If A moved at 3 along x towards a resting B, A is told -3 and B is told 3.
  const Vec3 velocityA = touch.a.object->VelocityBeforeStep();
  const Vec3 velocityB = touch.b.object->VelocityBeforeStep();
  Collision forA = About(memory.b);
  forA.contacts = touch.points;
  forA.relativeVelocity = velocityB - velocityA;
  Collision forB = About(memory.a);
  forB.contacts = touch.points;
  // The stored normals point towards side a, so B's copy is reversed to point towards B.
  for (ContactPoint& p : forB.contacts) p.normal = -p.normal;
  forB.relativeVelocity = velocityA - velocityB;
  queue.QueueCollision(CallbackQueue::Kind::CollisionEnter, nodesA, std::move(forA));
  queue.QueueCollision(CallbackQueue::Kind::CollisionEnter, nodesB, std::move(forB));
}

void ContactTracker::QueueExit(const Memory& memory, CallbackQueue& queue) {
  const std::vector<Node*> nodesA = HandlerNodes(memory.a.handlerNodes);
  const std::vector<Node*> nodesB = HandlerNodes(memory.b.handlerNodes);
  // A trigger exit needs a live collider to pass on, so a side whose counterpart was destroyed
  // gets no call. A solid pair still queues its exit, with handles that may read null.
  if (memory.key.trigger) {
    if (Collider* b = memory.b.collider.Get())
      queue.QueueTrigger(CallbackQueue::Kind::TriggerExit, nodesA, *b);
    if (Collider* a = memory.a.collider.Get())
      queue.QueueTrigger(CallbackQueue::Kind::TriggerExit, nodesB, *a);
    return;
  }
  queue.QueueCollision(CallbackQueue::Kind::CollisionExit, nodesA, About(memory.b));
  queue.QueueCollision(CallbackQueue::Kind::CollisionExit, nodesB, About(memory.a));
}

}  // namespace sf
