// DiscSource: the walkable top of a round arena for the navigation tests and
// benchmarks, made the way the arena meshes are: a disc triangulated ring by
// ring (rings about `ringStep` apart, points about `ringStep` apart along each
// ring), with every triangle that touches a hole left out, so each hole is at
// least as large as asked. Triangles face up.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshSource.h"

namespace sf::test {

struct DiscHole {
  float x = 0, z = 0, radius = 0;
};

struct DiscShape {
  Vec3 centre{0, 0, 0};  ///< the disc lies flat at centre.y
  float radius = 0.5f;
  std::vector<DiscHole> holes;  ///< centres in the source's space
  float ringStep = 0.01f;
};

/// Adds the triangles of `shape` to `source` (several discs make separate islands).
inline void AppendDisc(NavMeshSource& source, const DiscShape& shape) {
  const int rings = static_cast<int>(std::ceil(shape.radius / shape.ringStep));
  std::vector<std::vector<int>> ringIndices;  // vertex indices of each ring, ring 0 is the centre
  for (int k = 0; k <= rings; ++k) {
    const float r = shape.radius * static_cast<float>(k) / static_cast<float>(rings);
    const int count = k == 0 ? 1 : std::max(6, static_cast<int>(std::lround(2 * kPi * r / shape.ringStep)));
    std::vector<int>& ring = ringIndices.emplace_back();
    for (int i = 0; i < count; ++i) {
      const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
      ring.push_back(static_cast<int>(source.vertices.size()));
      source.vertices.push_back(shape.centre + Vec3{r * std::cos(a), 0, r * std::sin(a)});
    }
  }
  auto inHole = [&](int index) {
    const Vec3 p = source.vertices[size_t(index)];
    for (const DiscHole& h : shape.holes)
      if (std::hypot(p.x - h.x, p.z - h.z) < h.radius) return true;
    return false;
  };
  auto addTriangle = [&](int a, int b, int c) {
    if (inHole(a) || inHole(b) || inHole(c)) return;
    const Vec3 pa = source.vertices[size_t(a)], pb = source.vertices[size_t(b)],
               pc = source.vertices[size_t(c)];
    if (Cross(pb - pa, pc - pa).y < 0) std::swap(b, c);
    source.indices.insert(source.indices.end(), {a, b, c});
  };
  // Zip each ring to the next, always advancing along the ring whose next point comes first.
  for (int k = 0; k < rings; ++k) {
    const std::vector<int>& inner = ringIndices[size_t(k)];
    const std::vector<int>& outer = ringIndices[size_t(k) + 1];
    const size_t ni = inner.size(), no = outer.size();
    size_t i = 0, j = 0;
    while (i < ni || j < no) {
      const float nextInner = static_cast<float>(i + 1) / static_cast<float>(ni);
      const float nextOuter = static_cast<float>(j + 1) / static_cast<float>(no);
      if (j < no && (i >= ni || nextOuter <= nextInner)) {
        addTriangle(inner[i % ni], outer[j % no], outer[(j + 1) % no]);
        ++j;
      } else {
        if (ni > 1) addTriangle(inner[i % ni], outer[j % no], inner[(i + 1) % ni]);
        ++i;
      }
    }
  }
}

inline NavMeshSource MakeDiscSource(std::string key, const DiscShape& shape) {
  NavMeshSource source;
  source.key = std::move(key);
  AppendDisc(source, shape);
  return source;
}

/// The arena with three holes the benchmarks and several tests use.
inline DiscShape ThreeHoleArena() {
  DiscShape shape;
  shape.holes = {{0.2f, 0.1f, 0.08f}, {-0.2f, -0.15f, 0.1f}, {-0.05f, 0.3f, 0.05f}};
  return shape;
}

}  // namespace sf::test
