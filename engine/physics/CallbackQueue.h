// Internal to the physics layer: the collision and trigger calls of one step,
// collected in full before the first one runs. Each call names its handler by
// handle, and is skipped if the handler (or, for triggers, the other
// collider) is gone or no longer active by the time its turn comes, so a
// callback may destroy, disable or move anything.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collision.h"

namespace sf {

class Collider;
class Node;

class CallbackQueue {
 public:
  enum class Kind { CollisionEnter, CollisionExit, TriggerEnter, TriggerExit };

  /// Queues `collision` for every CollisionHandler behaviour on `nodes`.
  void QueueCollision(Kind kind, const std::vector<Node*>& nodes, Collision collision);
  /// Queues a trigger call about `other` for every CollisionHandler behaviour on `nodes`.
  void QueueTrigger(Kind kind, const std::vector<Node*>& nodes, Collider& other);
  /// Runs the queued calls in the order they were queued, and empties the queue.
  void Deliver();

 private:
  struct Call {
    Handle<Behaviour> target;
    Kind kind;
    size_t payload;  // index into collisions_ or others_
  };
  void QueueFor(Kind kind, const std::vector<Node*>& nodes, size_t payload);

  std::vector<Call> calls_;
  std::vector<Collision> collisions_;
  std::vector<Handle<Collider>> others_;
};

}  // namespace sf
