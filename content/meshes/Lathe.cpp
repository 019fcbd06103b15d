/*
 * Turns a profile of (radius, height) points about the Y axis into a mesh with one sub-mesh.
 * ProfileRows first splits the profile into rows with normals and the strips that join them; each
 * row then becomes a ring of vertices, and each strip a band of triangles between two rings. The
 * order of the profile decides which way faces look: with radius to the right and height up, the
 * solid lies on the left of the path, so outer walls run upwards.
 */
#include "content/meshes/Lathe.h"

#include <cmath>

#include "content/meshes/ProfileRows.h"

namespace sf::primitives {

namespace {
constexpr float kOnAxis = 1e-5f;
}  // namespace

Mesh Lathe(const std::vector<Vec2>& profile, int segments, const LatheOptions& options) {
  Mesh mesh;
  mesh.name = "lathe";
  mesh.submeshes.emplace_back();
  // The mesh returned here still has its one sub-mesh, only empty.
  if (segments < 3) return mesh;
  const Profile rows = ProfileRows(profile, options.creaseDegrees);
  const bool fullTurn = options.sweepDegrees >= 360.0f;
  // A partial sweep needs a closing column: 45 degrees in 6 segments takes 7 columns, 7.5 degrees
  // apart. A full turn reuses column 0 instead.
  const int columns = fullTurn ? segments : segments + 1;
  const float step = options.sweepDegrees / static_cast<float>(segments) * kDegToRad;
  const float start = options.startDegrees * kDegToRad;
  auto angle = [&](float column) { return start + step * column; };

  // Every row gets one vertex per column; a row on the axis gets one per wedge
  // instead, turned to the middle of its wedge, so the pole shades smoothly.
  std::vector<uint32_t> base(rows.rows.size());
  std::vector<bool> pole(rows.rows.size());
  for (size_t r = 0; r < rows.rows.size(); ++r) {
    const ProfileRow& row = rows.rows[r];
    pole[r] = std::fabs(row.point.x) <= kOnAxis;
    base[r] = static_cast<uint32_t>(mesh.positions.size());
    const int count = pole[r] ? segments : columns;
    for (int c = 0; c < count; ++c) {
      float a = angle(pole[r] ? static_cast<float>(c) + 0.5f : static_cast<float>(c));
      float ca = std::cos(a), sa = std::sin(a);
      mesh.positions.push_back({row.point.x * ca, row.point.y, row.point.x * sa});
      mesh.normals.push_back(Vec3{row.normal.x * ca, row.normal.y, row.normal.x * sa}.Normalized());
    }
  }
  auto& indices = mesh.submeshes[0];
  for (const ProfileStrip& strip : rows.strips) {
    const bool poleA = pole[strip.from], poleB = pole[strip.to];
    // A strip with both ends on the axis has no surface.
    if (poleA && poleB) continue;
    for (int j = 0; j < segments; ++j) {
      const uint32_t next = static_cast<uint32_t>(fullTurn ? (j + 1) % segments : j + 1);
      const uint32_t here = static_cast<uint32_t>(j);
      const uint32_t a = base[strip.from] + here, b = base[strip.to] + here;
      // At a pole each wedge is a single triangle using its own pole vertex; a quad there would
      // add one without area.
      if (poleA) {
        indices.insert(indices.end(), {a, b, base[strip.to] + next});
      } else if (poleB) {
        indices.insert(indices.end(), {a, b, base[strip.from] + next});
      } else {
        const uint32_t c = base[strip.to] + next, d = base[strip.from] + next;
        indices.insert(indices.end(), {a, b, c, a, c, d});
      }
    }
  }
  return mesh;
}

}  // namespace sf::primitives
