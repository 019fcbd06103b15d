// DelaunayMesher: triangulates a region (an outline minus holes) into a
// conforming Delaunay mesh that a navmesh, a collider and a renderer can all
// take as it is. Promises:
//  - the mesh covers exactly the region: every rim and hole edge is a mesh
//    edge (edges longer than the spacing are split along their own line, so
//    the shape never changes) and only triangles inside the region are kept;
//  - interior points on a triangular lattice of the given spacing keep the
//    triangles well shaped (no long slivers across the top);
//  - every triangle is counter-clockwise seen from +Z;
//  - the same input always gives the same mesh.
// Throws std::runtime_error when the input is not a valid region (for
// example overlapping holes); shapes are fixed data, so this is a design error.
#pragma once

#include <cstdint>
#include <vector>

#include "content/arena/Polygon2D.h"

namespace sf {

struct MeshedRegion {
  std::vector<Vec2> vertices;
  std::vector<uint32_t> indices;  ///< three per triangle
  /// The boundary as meshed: the input polygons with any added edge points,
  /// counter-clockwise; its points are exactly the mesh's boundary vertices.
  Polygon outline;
  std::vector<Polygon> holes;
};

class DelaunayMesher {
 public:
  /// `spacing`: interior lattice spacing and longest boundary edge; 0 meshes
  /// the boundary points alone.
  explicit DelaunayMesher(float spacing) : spacing_(spacing) {}

  MeshedRegion Mesh(const Polygon& outline, const std::vector<Polygon>& holes) const;

 private:
  float spacing_;
};

}  // namespace sf
