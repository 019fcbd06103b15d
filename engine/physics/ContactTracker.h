// Internal to the physics layer (includes Bullet): after each step, reads
// Bullet's contact manifolds, merges every manifold and point of one pair
// into one contact, compares the touching pairs with those of the step
// before and queues the enter and exit callbacks. Solid pairs are keyed by
// the two objects (one enter per pair of bodies, however many of their
// colliders touch); trigger pairs by the two colliders (one enter per
// collider entering). Pairs come out sorted by key, so runs repeat.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <compare>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Collision.h"

namespace sf {

class CallbackQueue;
class Collider;
class Node;
class PhysicsObject;
class Rigidbody;

class ContactTracker {
 public:
  /// Solid colliders closer than this count as touching.
  static constexpr float kTouchDistance = 0.01f;

  /// Reads the step just taken and queues its callbacks.
  void Collect(btDispatcher& dispatcher, CallbackQueue& queue);

 private:
  struct Key {
    ObjectId a = 0, b = 0;
    bool trigger = false;
    auto operator<=>(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<ObjectId>()(k.a * 31 + k.b) ^ (k.trigger ? 1 : 0);
    }
  };
  /// One side of a pair in the step just taken.
  struct Side {
    PhysicsObject* object = nullptr;
    std::vector<Collider*> colliders;  // those touching, deepest first
  };
  struct Touch {
    Key key;
    Side a, b;
    std::vector<ContactPoint> points;  // normals towards side a
    float deepest = 0;
  };
  /// One side of a pair still touching, as later steps remember it.
  struct SideMemory {
    Handle<Node> node;
    Handle<Rigidbody> rigidbody;
    Handle<Collider> collider;
    std::vector<Handle<Node>> handlerNodes;
  };
  struct Memory {
    Key key;
    SideMemory a, b;
  };

  void Add(PhysicsObject& objectA, PhysicsObject& objectB, const btManifoldPoint& point);
  static SideMemory Remember(const Side& side);
  /// A Collision naming `other`, without contact points.
  static Collision About(const SideMemory& other);
  static void QueueEnter(const Touch& touch, const Memory& memory, CallbackQueue& queue);
  static void QueueExit(const Memory& memory, CallbackQueue& queue);

  std::vector<Touch> touches_;
  std::unordered_map<Key, size_t, KeyHash> touchIndex_;
  std::vector<Memory> touching_;  // sorted by key
};

}  // namespace sf
