/*
 * Sums triangles per sub-mesh; indices short of a full three are dropped.
 */
#include "engine/render/Mesh.h"

namespace sf {

size_t Mesh::TriangleCount() const {
  size_t n = 0;
  for (auto& s : submeshes) n += s.size() / 3;
  return n;
}

}  // namespace sf
