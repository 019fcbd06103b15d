// FakeTargets: the set of wander points of an arena, on the container node
// that holds them. Bots roam between them when they are not chasing a
// spinner; the pool hands out every point once per cycle in random order and
// never draws the same pool position twice in a row (within a few re-draws).
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace sf {

class RandomPoint;

class FakeTargets final : public Behaviour {
 public:
  std::vector<Handle<Node>> randomPoints;  ///< pool of points not yet handed out in this cycle
  std::vector<Handle<Node>> targets;       ///< every node of the container, the container itself first
  int lastSelectedIndex = -1;
  int safeCounter = 0;

  const std::vector<Handle<Node>>& GetAllPoints() const { return randomPoints; }
  /// The next wander point: from `rp`'s reachable points when given, else from the pool.
  Node* GetRandomTargetT(RandomPoint* rp);

  void Awake() override;
};

}  // namespace sf
