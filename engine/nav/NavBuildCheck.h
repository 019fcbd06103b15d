// NavBuildCheck: tells whether a source and its settings can be built into a
// navigation mesh before any voxel is made, and says why not in words a
// developer can act on. It catches what would otherwise crash or exhaust the
// builder: indices out of range, non-finite points, cell sizes of zero,
// shapes thinner than one cell, and shapes so large for their cell size that
// the voxel grid would not fit.
#pragma once

#include <string>

#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavMeshSource.h"

namespace sf {

class NavBuildCheck {
 public:
  /// Widest voxel grid, in cells along either side, a build may ask for.
  static constexpr int kMaxGridCells = 4096;

  /// Empty when the source can be built with these settings, otherwise the first problem found.
  static std::string FindProblem(const NavMeshSource& source, const NavBuildSettings& settings);
};

}  // namespace sf
