#include "content/meshes/Extrude.h"

#include <algorithm>
#include <cmath>

#include "content/arena/DelaunayMesher.h"
#include "content/meshes/LoopSweep.h"
#include "content/meshes/ProfileRows.h"

namespace sf::primitives {

namespace {
constexpr float kTipRoom = 0.45f;  // share of the shorter neighbouring edge a bevel may cut in
}  // namespace

Mesh Extrude(const std::vector<Vec2>& input, float bottom, float top, const ExtrudeOptions& options) {
  Polygon outline = CounterClockwise(input);
  const size_t n = outline.size();
  if (n < 3) {
    Mesh empty;
    empty.name = "extrusion";
    empty.submeshes.emplace_back();
    return empty;
  }
  const float bevel = std::clamp(options.bevel, 0.0f, (top - bottom) * 0.5f);
  std::vector<Vec2> inward = InwardMiters(outline);
  // At a sharp tip the miter would carry the bevel past the far side of the tip: keep each
  // point's step in shorter than half of the edges beside it.
  if (bevel > 0)
    for (size_t i = 0; i < n; ++i) {
      float before =
          std::sqrt(Dot2(outline[i] - outline[(i + n - 1) % n], outline[i] - outline[(i + n - 1) % n]));
      float after = std::sqrt(Dot2(outline[(i + 1) % n] - outline[i], outline[(i + 1) % n] - outline[i]));
      float room = kTipRoom * std::min(before, after);
      float step = std::sqrt(Dot2(inward[i], inward[i])) * bevel;
      if (step > room) inward[i] = inward[i] * (room / step);
    }

  // The side's section: out from the bottom face's rim, up, and back in to the top face's rim.
  std::vector<Vec2> section =
      bevel > 0 ? std::vector<Vec2>{{0, bottom}, {bevel, bottom + bevel}, {bevel, top - bevel}, {0, top}}
                : std::vector<Vec2>{{0, bottom}, {0, top}};
  Mesh mesh = SweepLoop(outline, inward, ProfileRows(section, 30), {.creaseDegrees = options.creaseDegrees});
  mesh.name = "extrusion";

  // The two faces: the outline triangulated once, at the rims the bevel leaves.
  MeshedRegion faces = DelaunayMesher(0).Mesh(outline, {});
  std::vector<uint32_t> corner(faces.vertices.size());
  for (size_t v = 0; v < faces.vertices.size(); ++v) {
    size_t nearest = 0;
    for (size_t i = 1; i < n; ++i)
      if (Dot2(outline[i] - faces.vertices[v], outline[i] - faces.vertices[v]) <
          Dot2(outline[nearest] - faces.vertices[v], outline[nearest] - faces.vertices[v]))
        nearest = i;
    corner[v] = static_cast<uint32_t>(nearest);
  }
  auto& indices = mesh.submeshes[0];
  auto face = [&](float y, Vec3 normal, bool flip) {
    auto first = static_cast<uint32_t>(mesh.positions.size());
    for (size_t i = 0; i < n; ++i) {
      Vec2 p = outline[i] + inward[i] * bevel;
      mesh.positions.push_back({p.x, y, p.y});
      mesh.normals.push_back(normal);
    }
    for (size_t t = 0; t + 2 < faces.indices.size(); t += 3) {
      uint32_t a = first + corner[faces.indices[t]], b = first + corner[faces.indices[t + 1]],
               c = first + corner[faces.indices[t + 2]];
      if (flip) std::swap(b, c);
      indices.insert(indices.end(), {a, b, c});
    }
  };
  // Counter-clockwise in (x, z) faces -Y: the bottom as meshed, the top turned over.
  face(bottom, {0, -1, 0}, false);
  face(top, {0, 1, 0}, true);
  return mesh;
}

}  // namespace sf::primitives
