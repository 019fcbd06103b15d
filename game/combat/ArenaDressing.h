// ArenaDressing: what stands on the platform besides the spinners. From the
// second round of the platforms on, each mission brings hazards on the
// platform's hazard points (one more every round, taken in turn from the
// hazard prefabs); decorative items stand on every decor point.
#pragma once

#include <vector>

#include "engine/core/World.h"

namespace sf {

class ArenaDressing {
 public:
  /// The hazards of `missionId` on `points` (`platforms` is the number of platforms in turn,
  /// `repetition` how often they have all been played).
  static void PlaceHazards(World& world, Node* points, const std::vector<Prefab>& hazards, int missionId,
                           int platforms, int repetition);
  /// One decorative item on each of `points`, the items taken in turn.
  static void PlaceDecor(World& world, Node* points, const std::vector<Prefab>& items);
};

}  // namespace sf
