// TriangleMesh: the geometry of a static mesh collider (a platform, a ramp),
// shared by every collider that uses it. Bullet builds its search tree once
// per mesh, however many colliders share it and however their scale changes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace sf {

struct TriangleMesh {
  std::vector<Vec3> vertices;
  std::vector<uint32_t> indices;  ///< three per triangle, into `vertices`

  size_t TriangleCount() const { return indices.size() / 3; }

  /// A flat round platform in the XZ plane at y = 0, centred on the origin, facing up:
  /// a fan of `rimSegments` triangles (at least 3).
  static TriangleMesh Disc(float radius, int rimSegments);
};

}  // namespace sf
