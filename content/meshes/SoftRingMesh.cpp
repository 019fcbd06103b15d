#include "content/meshes/SoftRingMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sf {

namespace {
/// Radii of the vertex rings, inside out: the inner edge, the solid band, the outer edge.
std::vector<float> RingRadii(const SoftRing& ring, int steps) {
  const float step = ring.feather / static_cast<float>(steps);
  const float inner = ring.radius - ring.width * 0.5f, outer = ring.radius + ring.width * 0.5f;
  std::vector<float> radii;
  for (int k = steps; k >= 0; --k) radii.push_back(std::max(0.0f, inner - step * static_cast<float>(k)));
  for (int k = 0; k <= steps; ++k) radii.push_back(outer + step * static_cast<float>(k));
  return radii;
}
}  // namespace

Mesh SoftRingMesh(const SoftRing& ring) {
  const int steps = std::max(ring.steps, 0);
  const int segments = std::max(ring.segments, 3);
  const std::vector<float> radii = RingRadii(ring, steps);
  Mesh mesh;
  mesh.name = "soft ring";
  for (float r : radii)
    for (int i = 0; i < segments; ++i) {
      const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
      mesh.positions.push_back({r * std::cos(a), 0, r * std::sin(a)});
      mesh.normals.push_back(Vec3::Up());
    }
  mesh.submeshes.resize(static_cast<size_t>(steps) + 1);
  const auto at = [segments](size_t ringIndex, int i) {
    return static_cast<uint32_t>(ringIndex * static_cast<size_t>(segments) +
                                 static_cast<size_t>(i % segments));
  };
  // Band b lies between vertex rings b and b + 1; bands `steps` away from the solid one fade most.
  for (size_t band = 0; band + 1 < radii.size(); ++band) {
    const int fromSolid = std::abs(static_cast<int>(band) - steps);
    auto& indices = mesh.submeshes[static_cast<size_t>(fromSolid)];
    for (int i = 0; i < segments; ++i) {
      const uint32_t a0 = at(band, i), a1 = at(band, i + 1), b0 = at(band + 1, i), b1 = at(band + 1, i + 1);
      indices.insert(indices.end(), {a0, b1, b0, a0, a1, b1});
    }
  }
  return mesh;
}

float SoftRingAlpha(const SoftRing& ring, int submesh) {
  if (submesh <= 0 || ring.steps <= 0) return 1;
  // The middle of the band's place along the edge, smoothed: near 1 next to the solid band, near 0 outside.
  const float t =
      std::clamp((static_cast<float>(submesh) - 0.5f) / static_cast<float>(ring.steps), 0.0f, 1.0f);
  return 1 - t * t * (3 - 2 * t);
}

}  // namespace sf
