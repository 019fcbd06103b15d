/*
 * Stores collision and trigger calls as they are queued and runs them later in one go. The two
 * public queueing methods save their payload once and share QueueFor, which adds one call per
 * handler carrying the payload's index. Deliver looks up every target again before calling it,
 * since an earlier callback may have destroyed or disabled it.
 */
#include "engine/physics/CallbackQueue.h"

#include <utility>

#include "engine/core/Node.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionHandler.h"

namespace sf {

void CallbackQueue::QueueCollision(Kind kind, const std::vector<Node*>& nodes, Collision collision) {
  collisions_.push_back(std::move(collision));
  QueueFor(kind, nodes, collisions_.size() - 1);
}

void CallbackQueue::QueueTrigger(Kind kind, const std::vector<Node*>& nodes, Collider& other) {
  others_.emplace_back(&other);
  QueueFor(kind, nodes, others_.size() - 1);
}

// The payload is an index because the payload vectors may reallocate as more is queued, which
// would leave pointers dangling.
void CallbackQueue::QueueFor(Kind kind, const std::vector<Node*>& nodes, size_t payload) {
  for (size_t i = 0; i < nodes.size(); ++i) {
    bool seen = false;
    // A node listed twice, such as a collider's node that also carries the rigidbody, gets its
    // calls once, at its first place in the list.
    for (size_t j = 0; j < i; ++j) seen = seen || nodes[j] == nodes[i];
    if (seen) continue;
    for (const auto& behaviour : nodes[i]->Behaviours())
      if (!behaviour->IsDestroying() && dynamic_cast<CollisionHandler*>(behaviour.get()))
        calls_.push_back(Call{Handle<Behaviour>(behaviour.get()), kind, payload});
  }
}

void CallbackQueue::Deliver() {
  // Taken out first: a callback may cast rays or otherwise reach the physics world.
  std::vector<Call> calls = std::exchange(calls_, {});
  std::vector<Collision> collisions = std::exchange(collisions_, {});
  std::vector<Handle<Collider>> others = std::exchange(others_, {});
  for (const Call& call : calls) {
    Behaviour* behaviour = call.target.Get();
    if (!behaviour || behaviour->IsDestroying() || !behaviour->IsActiveAndEnabled()) continue;
    // QueueFor queued this behaviour after the same cast succeeded, so the result is not tested.
    auto* handler = dynamic_cast<CollisionHandler*>(behaviour);
    switch (call.kind) {
      case Kind::CollisionEnter:
        handler->OnCollisionEnter(collisions[call.payload]);
        break;
      case Kind::CollisionExit:
        handler->OnCollisionExit(collisions[call.payload]);
        break;
      case Kind::TriggerEnter:
      case Kind::TriggerExit:
        if (Collider* other = others[call.payload].Get()) {
          if (call.kind == Kind::TriggerEnter) {
            handler->OnTriggerEnter(*other);
          } else {
            handler->OnTriggerExit(*other);
          }
        }
        break;
    }
  }
}

}  // namespace sf
