// NavGeometry: small plane measurements for the navigation tests (the
// arena's plane is x-z): how close a path comes to a hole, how long it is.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Math.h"

namespace sf::test {

inline float FlatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

/// Distance in the x-z plane from `p` to the segment a-b.
inline float FlatDistanceToSegment(Vec3 p, Vec3 a, Vec3 b) {
  const float abx = b.x - a.x, abz = b.z - a.z;
  const float lengthSq = abx * abx + abz * abz;
  const float t =
      lengthSq > 0 ? std::clamp(((p.x - a.x) * abx + (p.z - a.z) * abz) / lengthSq, 0.0f, 1.0f) : 0.0f;
  return FlatDistance(p, {a.x + abx * t, 0, a.z + abz * t});
}

/// The closest the polyline `corners` comes to `p` in the x-z plane.
inline float ClosestApproach(const std::vector<Vec3>& corners, Vec3 p) {
  float best = corners.empty() ? INFINITY : FlatDistance(corners.front(), p);
  for (size_t i = 1; i < corners.size(); ++i)
    best = std::min(best, FlatDistanceToSegment(p, corners[i - 1], corners[i]));
  return best;
}

inline float PathLength(const std::vector<Vec3>& corners) {
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
  return length;
}

}  // namespace sf::test
