// WalkableTop: the drivable region of a platform top — inside the rim and
// outside every hole — with the inside test and the distance to the nearest
// edge that point placement, meshing and the tests all measure against.
// Distance queries look at nearby edges first (a grid of edges) and can stop
// at a cap, so they stay cheap on finely sampled rims.
#pragma once

#include <limits>
#include <vector>

#include "content/arena/Polygon2D.h"

namespace sf {

class WalkableTop {
 public:
  WalkableTop(Polygon outline, std::vector<Polygon> holes);

  const Polygon& Outline() const { return outline_; }
  const std::vector<Polygon>& Holes() const { return holes_; }

  /// Inside the rim and outside every hole.
  bool Contains(Vec2 p) const;
  /// Distance to the nearest rim or hole edge when on the top, negative off
  /// it. Distances beyond `cap` come back as `cap` (or `-cap`), which keeps
  /// the query local when only "far enough" matters.
  float Clearance(Vec2 p, float cap = std::numeric_limits<float>::max()) const;
  float DistanceToRim(Vec2 p) const;
  /// Distance to the nearest hole edge; a large value when there are no holes.
  float DistanceToHoles(Vec2 p) const;
  /// Outline area minus the hole areas.
  float Area() const;

 private:
  enum class Edges { Rim, Holes, All };

  struct Edge {
    Vec2 a, b;
    bool rim;
  };

  float NearestEdge(Vec2 p, Edges which, float cap) const;

  Polygon outline_;
  std::vector<Polygon> holes_;
  std::vector<Edge> edges_;
  Vec2 gridOrigin_;
  float cellSize_ = 1;
  int columns_ = 1, rows_ = 1;
  std::vector<std::vector<int>> cells_;  ///< edge indices touching each cell, row by row
};

}  // namespace sf
