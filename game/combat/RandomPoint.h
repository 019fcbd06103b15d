// RandomPoint: a wander point that knows which other wander points it can
// reach in a straight line without crossing a hole of the arena (one ray
// against the hole layer each, when it starts).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/combat/Layers.h"

namespace sf {

class FakeTargets;

class RandomPoint final : public Behaviour {
 public:
  uint32_t holeLayer = Layers::Mask(Layers::Hole);
  Handle<FakeTargets> ft;
  std::vector<Handle<Node>> eligibleTargets;

  void CalculateEligibleTargets();
  /// A uniform pick among the reachable points (nothing is removed); nullptr when there are none.
  Node* GetRandomPoint();

  void Start() override { CalculateEligibleTargets(); }
};

}  // namespace sf
