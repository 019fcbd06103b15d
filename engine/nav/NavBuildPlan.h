// NavBuildPlan: what the mesh builder is asked to do for one source, worked
// out once for every backend: the voxel grid and the agent in cells (the
// fixed region, outline and detail choices scale with the cell size), the
// grid's bounds, and the triangles as flat arrays, each turned to face up.
// The native builder hands this to Recast directly, the web build to the
// Recast of the browser page, so both voxelise the same shape the same way.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavMeshSource.h"

namespace sf {

/// The build's answer when an agent of the settings' size can stand nowhere on the source.
inline constexpr char kNavNothingWalkable[] =
    "nothing is walkable for an agent of this size (too steep, too narrow or too low)";

struct NavBuildPlan {
  float cellSize = 0, cellHeight = 0;
  float walkableSlope = 0;  ///< degrees
  int walkableHeight = 0;   ///< cells of free height above the surface (rounded up)
  int walkableClimb = 0;    ///< cells an agent may step up (rounded down)
  int walkableRadius = 0;   ///< cells the walkable area is eroded by (rounded up)
  int maxEdgeLength = 0;    ///< cells
  float maxEdgeError = 0;   ///< cells
  int minRegionSide = 0;    ///< islands smaller than this many cells square are dropped
  int mergeRegionSide = 0;  ///< regions smaller than this many cells square merge into a neighbour
  int vertsPerPolygon = 0;
  float detailSampleDist = 0;   ///< in the source's units
  float detailSampleError = 0;  ///< in the source's units
  Vec3 boundsMin, boundsMax;    ///< every vertex, plus the agent's height above the highest
  std::vector<float> vertices;  ///< x, y, z per vertex
  std::vector<int> triangles;   ///< three indices per triangle, counter-clockwise seen from above

  /// The plan for a source that passed NavBuildCheck.
  static NavBuildPlan Make(const NavMeshSource& source, const NavBuildSettings& settings);
};

}  // namespace sf
