/*
 * Deals out wander points from a pool that shrinks with each draw. Awake lists the container's
 * subtree in targets, and GetRandomTargetT draws from randomPoints, refilling it from targets once
 * it is empty. The container's own node is the fallback when there is no point to give.
 */
#include "game/combat/FakeTargets.h"

#include "engine/core/World.h"
#include "game/combat/RandomPoint.h"

namespace sf {

namespace {
constexpr int kMaxRedraws = 3;
}  // namespace

void FakeTargets::Awake() {
  std::vector<Node*> nodes;
  GetNode().CollectSubtree(nodes);
  targets.assign(nodes.begin(), nodes.end());
  // The first cycle is filled when the container is made and still holds the container itself.
  randomPoints = targets;
}

Node* FakeTargets::GetRandomTargetT(RandomPoint* rp) {
  if (rp) return rp->eligibleTargets.empty() ? &GetNode() : rp->GetRandomPoint();
  // Points destroyed since the last draw go first, so the handle drawn below still resolves.
  std::erase_if(randomPoints, [](const Handle<Node>& h) { return !h; });
  if (randomPoints.empty()) {
    randomPoints = targets;
    std::erase_if(randomPoints, [this](const Handle<Node>& h) { return !h || h.Get() == &GetNode(); });
    if (randomPoints.empty()) return &GetNode();
  }
  Random& random = GetWorld().GetRandom();
  int size = static_cast<int>(randomPoints.size());
  int index = random.Below(size);
  // The comparison is between pool positions, not points. With one point left and a last index of
  // 0, every redraw gives 0 again; the fourth raises safeCounter to 4, past the limit of 3, and
  // the 0 is accepted.
  while (index == lastSelectedIndex) {
    index = random.Below(size);
    if (++safeCounter > kMaxRedraws) break;
  }
  lastSelectedIndex = index;
  safeCounter = 0;
  Node* point = randomPoints[static_cast<size_t>(index)].Get();
  randomPoints.erase(randomPoints.begin() + index);
  return point;
}

}  // namespace sf
