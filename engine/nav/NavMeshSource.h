// NavMeshSource: the walkable top of one arena shape, as the navigation mesh
// is built from it. Triangles with y up, in the shape's own unit space (the
// arena's top is a disc of radius 0.5 at some height; holes are simply absent
// from the triangles). The winding of the triangles does not matter: every
// triangle given here is meant to be walked on, as long as it is no steeper
// than the agent's slope limit.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace sf {

struct NavMeshSource {
  std::string key;             ///< names the shape; the cache builds one mesh per key
  std::vector<Vec3> vertices;  ///< points of the surface in the shape's unit space
  std::vector<int> indices;    ///< three vertex indices per triangle
};

}  // namespace sf
