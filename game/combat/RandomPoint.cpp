/*
 * Gathers the sibling points listed by the parent's FakeTargets, keeps those with a clear line,
 * and later draws from that stored list without testing the lines again.
 */
#include "game/combat/RandomPoint.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/FakeTargets.h"

namespace sf {

void RandomPoint::CalculateEligibleTargets() {
  eligibleTargets.clear();
  Node* parent = GetNode().Parent();
  FakeTargets* targets = parent ? parent->GetBehaviour<FakeTargets>() : nullptr;
  ft = targets;
  if (!targets) return;
  PhysicsWorld* physics = GetWorld().Find<PhysicsWorld>();
  Vec3 from = GetNode().Position();
  for (const Handle<Node>& h : targets->GetAllPoints()) {
    Node* other = h.Get();
    if (!other || other == &GetNode()) continue;
    Vec3 to = other->Position() - from;
    float distance = to.Length();
    // Points at the same place skip the ray, since dividing by a zero distance gives no direction.
    // Without a physics world, all points count as reachable.
    bool blocked =
        physics && distance > 1e-6f && physics->Raycast(from, to / distance, distance, holeLayer, nullptr);
    if (!blocked) eligibleTargets.emplace_back(other);
  }
}

Node* RandomPoint::GetRandomPoint() {
  // The list dates from start-up, so points destroyed since then are dropped before the draw.
  std::erase_if(eligibleTargets, [](const Handle<Node>& h) { return !h; });
  if (eligibleTargets.empty()) return nullptr;
  int pick = GetWorld().GetRandom().Below(static_cast<int>(eligibleTargets.size()));
  return eligibleTargets[static_cast<size_t>(pick)].Get();
}

}  // namespace sf
