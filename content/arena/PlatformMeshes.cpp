/*
 * Extrudes a flat triangulated region into a solid between two fixed heights. Both caps reuse the
 * region's triangles through one copy routine, while the walls are built from its boundary loops
 * alone. Because loop points are also mesh vertices, wall corners land exactly on cap vertices,
 * though each mesh stores its own copies.
 */
#include "content/arena/PlatformMeshes.h"

#include <algorithm>
#include <cmath>

namespace sf {

namespace {

/// Walls bend smoothly (shared normals) where neighbouring faces turn less than this.
const float kSmoothBendCos = std::cos(40.0f * kDegToRad);

PlatformMesh FlatCopy(const MeshedRegion& region, float z, Vec3 normal, bool flip) {
  PlatformMesh mesh;
  for (Vec2 v : region.vertices) {
    mesh.vertices.push_back({v.x, v.y, z});
    mesh.normals.push_back(normal);
  }
  mesh.indices = region.indices;
  // The region's triangles face +Z; swapping two corners turns (a, b, c) into (a, c, b), which
  // faces -Z.
  if (flip)
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
      std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
  return mesh;
}

/// Walls along a loop that keeps the solid on its left; faces point right.
void AppendWalls(PlatformMesh& mesh, const Polygon& loop) {
  size_t n = loop.size();
  std::vector<Vec3> faceNormals(n);
  for (size_t i = 0; i < n; ++i) {
    Vec2 edge = loop[(i + 1) % n] - loop[i];
    // An edge running along +X gives (0, -1, 0), the right-hand side of travel.
    faceNormals[i] = Vec3{edge.y, -edge.x, 0}.Normalized();
  }
  // Both faces at a gentle corner add the same two normals, so they shade alike there; at a
  // sharper one each keeps its own.
  auto blend = [&](size_t face, size_t neighbour) {
    Vec3 a = faceNormals[face], b = faceNormals[neighbour];
    return Dot(a, b) >= kSmoothBendCos ? (a + b).Normalized() : a;
  };
  for (size_t i = 0; i < n; ++i) {
    Vec2 a = loop[i], b = loop[(i + 1) % n];
    Vec3 normalA = blend(i, (i + n - 1) % n), normalB = blend(i, (i + 1) % n);
    auto first = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), {{a.x, a.y, kPlatformTopZ},
                                               {a.x, a.y, kPlatformBottomZ},
                                               {b.x, b.y, kPlatformBottomZ},
                                               {b.x, b.y, kPlatformTopZ}});
    mesh.normals.insert(mesh.normals.end(), {normalA, normalA, normalB, normalB});
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
}

}  // namespace

PlatformMesh MakeTopMesh(const MeshedRegion& region) {
  return FlatCopy(region, kPlatformTopZ, {0, 0, 1}, false);
}

PlatformMesh MakeBottomMesh(const MeshedRegion& region) {
  return FlatCopy(region, kPlatformBottomZ, {0, 0, -1}, true);
}

PlatformMesh MakeWallMesh(const MeshedRegion& region) {
  PlatformMesh mesh;
  AppendWalls(mesh, region.outline);
  // Taken by value, since the reversal works in place and must not touch the region.
  for (Polygon hole : region.holes) {
    std::reverse(hole.begin(), hole.end());  // clockwise: the solid stays on the left
    AppendWalls(mesh, hole);
  }
  return mesh;
}

}  // namespace sf
