/*
 * Turns a point list into rows and strips: near repeats are dropped, each segment gets a unit
 * normal, and each point becomes one shared row or one row per segment meeting there. The strips
 * come last because they look up the row indices noted for each point. Arc and Loop make point
 * lists that fit this input.
 */
#include "content/meshes/ProfileRows.h"

#include <cmath>

namespace sf::primitives {

namespace {
constexpr float kSamePoint = 1e-6f;

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
Vec2 Unit(Vec2 v) { return v / Length(v); }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
}  // namespace

Profile ProfileRows(const std::vector<Vec2>& input, float creaseDegrees) {
  std::vector<Vec2> points;
  for (Vec2 p : input)
    if (points.empty() || Length(p - points.back()) > kSamePoint) points.push_back(p);
  // Needs more than three points, so that three are left once the repeated end is popped.
  bool closed = points.size() > 3 && Length(points.front() - points.back()) <= kSamePoint;
  if (closed) points.pop_back();
  Profile out;
  const size_t n = points.size();
  if (n < 2) return out;
  const size_t segments = closed ? n : n - 1;
  std::vector<Vec2> faceNormals(segments);
  for (size_t s = 0; s < segments; ++s) {
    Vec2 d = points[(s + 1) % n] - points[s];
    // A quarter turn clockwise: going straight up, (0, 1), gives (1, 0), away from the axis.
    faceNormals[s] = Unit({d.y, -d.x});
  }
  const float smoothCos = std::cos(creaseDegrees * kDegToRad);
  // Per point, the row that ends the segment before it and the row that starts the one after it.
  std::vector<size_t> rowIn(n), rowOut(n);
  for (size_t k = 0; k < n; ++k) {
    bool hasIn = closed || k > 0, hasOut = closed || k + 1 < n;
    Vec2 before = hasIn ? faceNormals[(k + segments - 1) % segments] : Vec2{};
    Vec2 after = hasOut ? faceNormals[k % segments] : Vec2{};
    // Both normals are unit, so their dot product is the cosine of the bend: larger means gentler.
    if (hasIn && hasOut && Dot(before, after) >= smoothCos) {
      rowIn[k] = rowOut[k] = out.rows.size();
      out.rows.push_back({points[k], Unit(before + after)});
      continue;
    }
    if (hasIn) {
      rowIn[k] = out.rows.size();
      out.rows.push_back({points[k], before});
    }
    if (hasOut) {
      rowOut[k] = out.rows.size();
      out.rows.push_back({points[k], after});
    }
  }
  // An open profile's first point has no incoming row and its last no outgoing one; neither is
  // read here.
  for (size_t s = 0; s < segments; ++s) out.strips.push_back({rowOut[s], rowIn[(s + 1) % n]});
  return out;
}

std::vector<Vec2> Arc(Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees, int steps) {
  std::vector<Vec2> out;
  for (int i = 0; i <= steps; ++i) {
    float a = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps)) *
              kDegToRad;
    out.push_back({centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a)});
  }
  return out;
}

std::vector<Vec2> Loop(Vec2 centre, Vec2 radii, int steps) { return Arc(centre, radii, -90, 270, steps); }

}  // namespace sf::primitives
