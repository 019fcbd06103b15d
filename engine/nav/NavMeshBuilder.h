// NavMeshBuilder: turns the walkable triangles of a shape into the tile data
// a navigation mesh is made of. It voxelises the triangles, keeps what an
// agent of the given size can stand on (away from rims and drops by its
// radius, under free height, up to its slope and climb), splits that into
// regions, traces their outlines and cuts them into convex polygons with a
// height detail. The input must have passed NavBuildCheck.
#pragma once

#include <string>
#include <vector>

#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavMeshSource.h"

namespace sf {

class NavMeshBuilder {
 public:
  /// The finished tile, or empty with `problem` saying which step failed (nothing walkable, ...).
  static std::vector<unsigned char> BuildTile(const NavMeshSource& source, const NavBuildSettings& settings,
                                              std::string& problem);
};

}  // namespace sf
