/*
 * Generates a flat disc as a triangle fan, with the centre as vertex 0 and the rim points after
 * it.
 */
#include "engine/physics/TriangleMesh.h"

#include <algorithm>
#include <cmath>

namespace sf {

TriangleMesh TriangleMesh::Disc(float radius, int rimSegments) {
  const int segments = std::max(3, rimSegments);
  TriangleMesh mesh;
  mesh.vertices.reserve(static_cast<size_t>(segments) + 1);
  mesh.vertices.push_back(Vec3::Zero());
  for (int i = 0; i < segments; ++i) {
    const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
    mesh.vertices.push_back({radius * std::cos(angle), 0, radius * std::sin(angle)});
  }
  mesh.indices.reserve(static_cast<size_t>(segments) * 3);
  for (int i = 0; i < segments; ++i) {
    const auto rim = static_cast<uint32_t>(i + 1);
    // The modulo closes the fan on the first rim vertex without duplicating it: with 4 segments, i
    // = 3 gives rim 4 and next 1.
    const auto next = static_cast<uint32_t>((i + 1) % segments + 1);
    // Wound so that (next - centre) x (rim - centre) points up.
    mesh.indices.insert(mesh.indices.end(), {0u, next, rim});
  }
  return mesh;
}

}  // namespace sf
