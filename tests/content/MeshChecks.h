// Measurements on triangle lists shared by the arena tests: areas, corner
// angles, face normals, edge adjacency and a flood fill over shared edges.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "content/arena/Polygon2D.h"
#include "engine/core/Math.h"

namespace sf::test {

inline Vec2 Flat(Vec3 v) { return {v.x, v.y}; }

/// Signed area of a triangle seen from +Z (positive when counter-clockwise).
inline double SignedArea(Vec2 a, Vec2 b, Vec2 c) {
  return 0.5 * ((static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
                (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x));
}

/// The sharpest corner of a triangle, in degrees.
inline double SharpestCorner(Vec3 a, Vec3 b, Vec3 c) {
  Vec3 p[3] = {a, b, c};
  double sharpest = 180;
  for (int i = 0; i < 3; ++i) {
    Vec3 u = (p[(i + 1) % 3] - p[i]).Normalized(), v = (p[(i + 2) % 3] - p[i]).Normalized();
    sharpest = std::min(
        sharpest, std::acos(std::clamp(static_cast<double>(Dot(u, v)), -1.0, 1.0)) * 180 / 3.141592653589793);
  }
  return sharpest;
}

/// Unnormalised face normal Cross(b - a, c - a) of triangle `t`.
inline Vec3 FaceNormal(const std::vector<Vec3>& vertices, const std::vector<uint32_t>& indices, size_t t) {
  Vec3 a = vertices[indices[3 * t]], b = vertices[indices[3 * t + 1]], c = vertices[indices[3 * t + 2]];
  return Cross(b - a, c - a);
}

/// For every triangle, the triangles sharing one of its edges.
inline std::vector<std::vector<size_t>> EdgeNeighbours(const std::vector<uint32_t>& indices) {
  std::map<std::pair<uint32_t, uint32_t>, std::vector<size_t>> byEdge;
  size_t triangles = indices.size() / 3;
  for (size_t t = 0; t < triangles; ++t)
    for (int i = 0; i < 3; ++i) {
      uint32_t a = indices[3 * t + i], b = indices[3 * t + (i + 1) % 3];
      byEdge[{std::min(a, b), std::max(a, b)}].push_back(t);
    }
  std::vector<std::vector<size_t>> out(triangles);
  for (const auto& [edge, list] : byEdge)
    for (size_t t : list)
      for (size_t u : list)
        if (t != u) out[t].push_back(u);
  return out;
}

/// Triangles reachable from `start` over shared edges.
inline std::vector<bool> FloodFill(const std::vector<uint32_t>& indices, size_t start) {
  std::vector<std::vector<size_t>> neighbours = EdgeNeighbours(indices);
  std::vector<bool> reached(neighbours.size(), false);
  std::vector<size_t> queue{start};
  reached[start] = true;
  while (!queue.empty()) {
    size_t t = queue.back();
    queue.pop_back();
    for (size_t u : neighbours[t])
      if (!reached[u]) reached[u] = true, queue.push_back(u);
  }
  return reached;
}

/// The first triangle whose projection onto XY holds `p`, or -1.
inline long TriangleAt(const std::vector<Vec3>& vertices, const std::vector<uint32_t>& indices, Vec2 p) {
  for (size_t t = 0; 3 * t + 2 < indices.size(); ++t) {
    Vec2 a = Flat(vertices[indices[3 * t]]), b = Flat(vertices[indices[3 * t + 1]]),
         c = Flat(vertices[indices[3 * t + 2]]);
    if (SignedArea(a, b, p) >= 0 && SignedArea(b, c, p) >= 0 && SignedArea(c, a, p) >= 0)
      return static_cast<long>(t);
  }
  return -1;
}

}  // namespace sf::test
