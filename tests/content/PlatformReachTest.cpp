// Every arena is one drivable region: spinners get from any spawn point to
// any other and to every wander point without crossing water.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "MeshChecks.h"
#include "content/arena/PlatformShapes.h"
#include "content/arena/WalkableTop.h"

namespace sf {
namespace {

using test::Flat;

// Checks in two ways that every platform shape is one connected region. The first test floods the
// top's triangles over shared edges, which would still accept a passage too thin to drive through.
// The second therefore floods a grid of spots where a spinner's centre fits, with and without
// hazards. Both start at the first spawn point and then look up the spawn and wander points.
TEST(PlatformReach, TheTopTrianglesFormOneRegionAroundThePlayersSpawn) {
  for (const PlatformShape& shape : PlatformShapes()) {
    SCOPED_TRACE(shape.key);
    long start = test::TriangleAt(shape.top.vertices, shape.top.indices, Flat(shape.spawnPoints[0]));
    ASSERT_GE(start, 0) << "the player's spawn point is off the top mesh";
    std::vector<bool> reached = test::FloodFill(shape.top.indices, static_cast<size_t>(start));
    EXPECT_EQ(std::count(reached.begin(), reached.end(), false), 0) << "part of the top is cut off";
    for (Vec3 p : shape.spawnPoints)
      EXPECT_GE(test::TriangleAt(shape.top.vertices, shape.top.indices, Flat(p)), 0);
    for (Vec3 p : shape.wanderPoints)
      EXPECT_GE(test::TriangleAt(shape.top.vertices, shape.top.indices, Flat(p)), 0);
  }
}

/// Grid of spots a spinner's centre can occupy: far enough from every edge
/// and outside every hazard's footprint.
class DrivableGrid {
 public:
  // 101 spots 0.01 apart span -0.5 to 0.5 on both axes, ends included; changing one constant alone
  // changes that range.
  static constexpr float kStep = 0.01f;
  static constexpr int kSize = 101;

  DrivableGrid(const PlatformShape& shape, bool withHazards) : free_(kSize * kSize, false) {
    WalkableTop top(shape.outline, shape.holes);
    for (int j = 0; j < kSize; ++j)
      for (int i = 0; i < kSize; ++i) {
        Vec2 p = Spot(i, j);
        bool open = top.Clearance(p, kSpinnerRadius) >= kSpinnerRadius;
        // A hazard blocks every centre closer than its footprint radius plus the spinner's, so the
        // flood fill can treat the spinner as a point.
        if (withHazards)
          for (const PlatformPoint& h : shape.hurdlePoints)
            open = open && (p - Flat(h.position)).Length() >= kHurdleFootprintRadius + kSpinnerRadius;
        free_[j * kSize + i] = open;
      }
  }

  /// Spots reachable from the spot nearest `from`, moving between neighbours.
  std::vector<bool> ReachableFrom(Vec2 from) const {
    std::vector<bool> reached(free_.size(), false);
    int startIndex = Index(from);
    // A blocked start returns with nothing reached, so the caller's checks fail for every point.
    if (!free_[startIndex]) return reached;
    std::vector<int> queue{startIndex};
    reached[startIndex] = true;
    while (!queue.empty()) {
      int k = queue.back();
      queue.pop_back();
      int i = k % kSize, j = k / kSize;
      const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (const auto& s : steps) {
        int ni = i + s[0], nj = j + s[1];
        // Bounds are tested on column and row before flattening, since column 101 of row j would
        // otherwise become column 0 of row j + 1.
        if (ni < 0 || nj < 0 || ni >= kSize || nj >= kSize) continue;
        int n = nj * kSize + ni;
        if (free_[n] && !reached[n]) reached[n] = true, queue.push_back(n);
      }
    }
    return reached;
  }

  // Rounds to the nearest spot: x = 0.123 gives 62.3 and so column 62. Points outside the grid are
  // clamped to its border.
  int Index(Vec2 p) const {
    int i = std::clamp(static_cast<int>(std::lround((p.x + 0.5f) / kStep)), 0, kSize - 1);
    int j = std::clamp(static_cast<int>(std::lround((p.y + 0.5f) / kStep)), 0, kSize - 1);
    return j * kSize + i;
  }

 private:
  static Vec2 Spot(int i, int j) { return {-0.5f + i * kStep, -0.5f + j * kStep}; }
  std::vector<bool> free_;
};

TEST(PlatformReach, ASpinnerFitsThroughEveryPassageEvenWithAllHazardsStanding) {
  for (bool withHazards : {false, true}) {
    for (const PlatformShape& shape : PlatformShapes()) {
      SCOPED_TRACE(shape.key + (withHazards ? " with hazards" : ""));
      DrivableGrid grid(shape, withHazards);
      std::vector<bool> reached = grid.ReachableFrom(Flat(shape.spawnPoints[0]));
      // Passing also means the spot nearest each point is itself free, since blocked spots are
      // never marked reached.
      for (size_t i = 0; i < shape.spawnPoints.size(); ++i)
        EXPECT_TRUE(reached[grid.Index(Flat(shape.spawnPoints[i]))]) << "spawn point " << i;
      for (size_t i = 0; i < shape.wanderPoints.size(); ++i)
        EXPECT_TRUE(reached[grid.Index(Flat(shape.wanderPoints[i]))]) << "wander point " << i;
    }
  }
}

}  // namespace
}  // namespace sf
