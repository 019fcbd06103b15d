// PointPlacer: picks the marker points of an arena shape on its walkable top —
// decorative items just inside the rim, spawn points (the player's first, then
// the bots' in arrival order, so that any first few bots stand spread around
// the arena), hazard points and wander points — keeping the clearances the
// game relies on. Works in unit space (the top inside the disc of radius 0.5).
// The result depends on the top and the hints only.
// Throws std::runtime_error when the top has no room for what the hints ask;
// shapes are fixed data, so that is a design error caught by the tests.
#pragma once

#include <vector>

#include "content/arena/PlatformShape.h"
#include "content/arena/WalkableTop.h"

namespace sf {

struct PlacementHints {
  /// The player spawns on the free spot nearest this. Unit-space +y is the world's -z, the back of
  /// the arena as the match camera sees it: the player faces +z, so it starts with the whole
  /// platform in front of it and of the camera.
  Vec2 playerStart{0, 0.2f};
  float botRingRadius = 0.3f;   ///< bots spawn near this ring around the centre
  float botRingStartDeg = 270;  ///< angle of the first bot on the ring: ahead of the player (unit -y)
  int botCount = 10;
  int wanderCount = 10;
  int hurdleCount = 4;
  std::vector<float> envItemDegrees;  ///< one decorative item just inside the rim per angle
};

struct PlacedPoints {
  std::vector<Vec3> spawnPoints;
  std::vector<Vec3> wanderPoints;
  std::vector<PlatformPoint> hurdlePoints;
  std::vector<PlatformPoint> envItemPoints;
};

class PointPlacer {
 public:
  explicit PointPlacer(const WalkableTop& top);

  PlacedPoints Place(const PlacementHints& hints) const;

 private:
  struct Candidate {
    Vec2 position;
    float clearance;
  };

  std::vector<PlatformPoint> EnvItems(const std::vector<float>& degrees) const;
  std::vector<Vec2> Spawns(const PlacementHints& hints, const std::vector<Vec2>& keepClear) const;
  std::vector<Vec2> Hurdles(int count, const std::vector<Vec2>& spawns, const std::vector<Vec2>& items) const;
  std::vector<Vec2> Wander(int count, const std::vector<Vec2>& hurdles, const std::vector<Vec2>& items) const;
  /// Distance from the centre to the rim along the ray at `radians`.
  float RimDistance(float radians) const;

  const WalkableTop& top_;
  std::vector<Candidate> candidates_;
};

}  // namespace sf
