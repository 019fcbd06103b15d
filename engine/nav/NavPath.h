// NavPath: the answer to a path query. The corners run from the start (the
// start point brought onto the mesh) to the end, with a corner wherever the
// path bends around an edge of the mesh; a straight walk has exactly two.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace sf {

enum class NavPathStatus {
  Complete,  ///< reaches the requested end
  Partial,   ///< the end is not reachable or not on the mesh: goes to the nearest reachable point
  Invalid,   ///< no path: the start is not on or near the mesh (no corners)
};

struct NavPath {
  NavPathStatus status = NavPathStatus::Invalid;
  std::vector<Vec3> corners;

  /// Forgets the corners (keeping their storage) and marks the path invalid.
  void Clear() {
    status = NavPathStatus::Invalid;
    corners.clear();
  }
};

}  // namespace sf
