/*
 * Measures closed polygons edge by edge, wrapping from the last point to the first, with no state
 * between calls. An empty polygon has area 0, contains nothing and is a huge distance from every
 * point.
 */
#include "content/arena/Polygon2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sf {

float PolygonArea(const Polygon& polygon) {
  double twice = 0;
  for (size_t i = 0, n = polygon.size(); i < n; ++i) {
    Vec2 a = polygon[i], b = polygon[(i + 1) % n];
    // Doubles keep the small differences between products that the sum depends on. The unit
    // square's terms 0, 1, 1, 0 add up to 2, so its area is 1.
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return static_cast<float>(twice * 0.5);
}

bool PolygonContains(const Polygon& polygon, Vec2 p) {
  bool inside = false;
  for (size_t i = 0, n = polygon.size(), j = n - 1; i < n; j = i++) {
    Vec2 a = polygon[i], b = polygon[j];
    // An edge counts only when its ends lie on different sides of p's height, so horizontal edges
    // drop out and the division below never meets zero.
    if ((a.y > p.y) != (b.y > p.y)) {
      float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (p.x < x) inside = !inside;
    }
  }
  return inside;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float lengthSq = Dot2(ab, ab);
  float t = lengthSq > 0 ? Clamp01(Dot2(p - a, ab) / lengthSq) : 0.0f;
  return (p - (a + ab * t)).Length();
}

float PolygonEdgeDistance(const Polygon& polygon, Vec2 p) {
  // Hot in point placement: squared distances in plain arithmetic, one root at the end.
  float bestSq = std::numeric_limits<float>::max();
  for (size_t i = 0, n = polygon.size(); i < n; ++i) {
    const Vec2& a = polygon[i];
    const Vec2& b = polygon[i + 1 < n ? i + 1 : 0];
    float ex = b.x - a.x, ey = b.y - a.y, px = p.x - a.x, py = p.y - a.y;
    float lengthSq = ex * ex + ey * ey;
    float t = lengthSq > 0 ? (px * ex + py * ey) / lengthSq : 0.0f;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    float dx = px - ex * t, dy = py - ey * t;
    bestSq = std::min(bestSq, dx * dx + dy * dy);
  }
  return std::sqrt(bestSq);
}

Polygon CounterClockwise(Polygon polygon) {
  if (PolygonArea(polygon) < 0) std::reverse(polygon.begin(), polygon.end());
  return polygon;
}

}  // namespace sf
