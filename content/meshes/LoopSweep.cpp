/*
 * Wraps a surface round a closed outline by standing a copy of the section's rows at each outline
 * point and joining neighbouring copies with triangles. EdgeNormals gives the side directions that
 * both the miters and the sweep start from. InwardMiters makes offsets that a caller may shorten
 * before passing them to SweepLoop, which needs exactly one per point. Consecutive points must
 * differ, since an edge of no length has no direction.
 */
#include "content/meshes/LoopSweep.h"

#include <algorithm>
#include <cmath>

namespace sf::primitives {

namespace {
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
Vec2 Unit(Vec2 v) { return v / std::sqrt(Dot(v, v)); }

/// One column of vertices round the loop: where it stands and which way its side faces.
struct Column {
  size_t point;
  Vec2 outward;
};
}  // namespace

std::vector<Vec2> EdgeNormals(const std::vector<Vec2>& loop) {
  const size_t n = loop.size();
  std::vector<Vec2> out(n);
  for (size_t i = 0; i < n; ++i) {
    Vec2 e = loop[(i + 1) % n] - loop[i];
    // A quarter turn clockwise points out of a counter-clockwise loop: the bottom edge (1, 0)
    // gives (0, -1).
    out[i] = Unit({e.y, -e.x});
  }
  return out;
}

std::vector<Vec2> InwardMiters(const std::vector<Vec2>& loop, float longest) {
  const std::vector<Vec2> normals = EdgeNormals(loop);
  const size_t n = loop.size();
  std::vector<Vec2> out(n);
  for (size_t i = 0; i < n; ++i) {
    Vec2 before = normals[(i + n - 1) % n], after = normals[i];
    // Dividing by 1 + cos gives the miter a projection of 1 on both normals. At a square corner
    // (0, -1) and (1, 0) make (1, -1), about 1.41 long. The floor keeps the division finite where
    // the outline doubles back.
    Vec2 miter = (before + after) / std::max(1.0f + Dot(before, after), 1e-3f);
    float length = std::sqrt(Dot(miter, miter));
    if (length > longest) miter = miter * (longest / length);
    out[i] = miter * -1.0f;
  }
  return out;
}

Mesh SweepLoop(const std::vector<Vec2>& loop, const std::vector<Vec2>& inset, const Profile& section,
               const LoopSweepOptions& options) {
  Mesh mesh;
  mesh.name = "loop sweep";
  mesh.submeshes.emplace_back();
  const size_t n = loop.size();
  if (n < 3 || inset.size() != n || section.rows.empty()) return mesh;
  float reach = 0;
  for (const ProfileRow& row : section.rows) reach = std::max(reach, row.point.x);

  const std::vector<Vec2> faces = EdgeNormals(loop);
  const float smoothCos = std::cos(options.creaseDegrees * kDegToRad);
  std::vector<Column> columns;
  std::vector<size_t> columnIn(n), columnOut(n);  // ending the edge before the point, starting the one after
  for (size_t i = 0; i < n; ++i) {
    Vec2 before = faces[(i + n - 1) % n], after = faces[i];
    if (Dot(before, after) >= smoothCos) {
      columnIn[i] = columnOut[i] = columns.size();
      columns.push_back({i, Unit(before + after)});
    } else {
      // Two columns on the same spot let the faces either side keep their own normals, so a square
      // gets eight columns at the default crease.
      columnIn[i] = columns.size();
      columns.push_back({i, before});
      columnOut[i] = columns.size();
      columns.push_back({i, after});
    }
  }

  auto place = [&](Vec2 p, float h) { return options.zUp ? Vec3{p.x, p.y, h} : Vec3{p.x, h, p.y}; };
  std::vector<std::vector<uint32_t>> grid(columns.size());
  for (size_t c = 0; c < columns.size(); ++c) {
    const Column& column = columns[c];
    for (const ProfileRow& row : section.rows) {
      Vec2 p = loop[column.point] + inset[column.point] * (reach - row.point.x);
      grid[c].push_back(static_cast<uint32_t>(mesh.positions.size()));
      mesh.positions.push_back(place(p, row.point.y));
      mesh.normals.push_back(place(column.outward * row.normal.x, row.normal.y).Normalized());
    }
  }
  // With z up the (x, y) outline turns the other way as seen along the up axis: swap the order.
  auto& indices = mesh.submeshes[0];
  for (size_t i = 0; i < n; ++i) {
    // Edge i uses the column that starts it and the one that ends it at the next point; the modulo
    // closes the loop.
    const auto& left = grid[columnOut[i]];
    const auto& right = grid[columnIn[(i + 1) % n]];
    for (const ProfileStrip& s : section.strips) {
      uint32_t a = left[s.from], b = left[s.to], c = right[s.to], d = right[s.from];
      if (options.zUp) {
        indices.insert(indices.end(), {a, c, b, a, d, c});
      } else {
        indices.insert(indices.end(), {a, b, c, a, c, d});
      }
    }
  }
  return mesh;
}

}  // namespace sf::primitives
