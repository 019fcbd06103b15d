/*
 * Generates outlines and centrelines as point lists. The shared arc helper leaves out its end
 * point so that joined arcs don't repeat a corner: open lines add that end back, while closed
 * outlines let the next arc or the wrap to the first point supply it. A slot is an open line
 * thickened into a closed outline, and a ring gap is a set of such slots along one circle.
 */
#include "content/arena/ShapePrimitives.h"

#include <algorithm>
#include <cmath>

namespace sf {

namespace {

constexpr double kTwoPi = 6.283185307179586;

Vec2 OnCircle(Vec2 center, double radius, double radians) {
  return {static_cast<float>(center.x + radius * std::cos(radians)),
          static_cast<float>(center.y + radius * std::sin(radians))};
}

double Radians(float degrees) { return degrees * (kTwoPi / 360.0); }

Vec2 Normalized2(Vec2 v) {
  float l = v.Length();
  return l > 0 ? v / l : Vec2{};
}

Vec2 LeftNormal(Vec2 direction) { return {-direction.y, direction.x}; }

/// Arc points from `from` towards `to` radians (either direction), the end excluded.
void AppendArc(Polygon& out, Vec2 center, double radius, double from, double to, int segments) {
  for (int i = 0; i < segments; ++i)
    out.push_back(OnCircle(center, radius, from + (to - from) * i / segments));
}

}  // namespace

Polygon CirclePolygon(Vec2 center, float radius, int segments, float startDeg) {
  Polygon out;
  double start = Radians(startDeg);
  AppendArc(out, center, radius, start, start + kTwoPi, segments);
  return out;
}

std::vector<Vec2> ArcLine(Vec2 center, float radius, float fromDeg, float toDeg, int segments) {
  std::vector<Vec2> out;
  AppendArc(out, center, radius, Radians(fromDeg), Radians(toDeg), segments);
  out.push_back(OnCircle(center, radius, Radians(toDeg)));
  return out;
}

std::vector<Vec2> SpiralLine(float fromRadius, float toRadius, float fromDeg, float toDeg, int segments) {
  std::vector<Vec2> out;
  // Both ends are included, so 28 segments give 29 points; segments must be at least 1 because t
  // divides by it.
  for (int i = 0; i <= segments; ++i) {
    double t = static_cast<double>(i) / segments;
    out.push_back(OnCircle({0, 0}, fromRadius + (toRadius - fromRadius) * t,
                           Radians(fromDeg + (toDeg - fromDeg) * static_cast<float>(t))));
  }
  return out;
}

Polygon SlotPolygon(const std::vector<Vec2>& centreline, float halfWidth, int capSegments) {
  size_t n = centreline.size();
  std::vector<Vec2> normals(n);
  for (size_t i = 0; i < n; ++i) {
    // Inner points take the direction between their two neighbours, which evens out a bend; the
    // ends have one neighbour each. A line without two distinct points has zero normals and so no
    // width.
    Vec2 before = centreline[i > 0 ? i - 1 : i], after = centreline[i + 1 < n ? i + 1 : i];
    normals[i] = LeftNormal(Normalized2(after - before));
  }
  Polygon out;
  for (size_t i = 0; i < n; ++i)
    out.push_back(centreline[i] - normals[i] * halfWidth);  // right side, forwards
  // From the right side, half a turn counter-clockwise swings round the front to the left side. k
  // starts at 1 and stops before capSegments because both ends of the cap are already side points.
  double endAngle = std::atan2(-normals[n - 1].y, -normals[n - 1].x);
  for (int k = 1; k < capSegments; ++k)
    out.push_back(OnCircle(centreline[n - 1], halfWidth, endAngle + kTwoPi / 2 * k / capSegments));
  for (size_t i = n; i-- > 0;) out.push_back(centreline[i] + normals[i] * halfWidth);  // left side, backwards
  double startAngle = std::atan2(normals[0].y, normals[0].x);
  for (int k = 1; k < capSegments; ++k)
    out.push_back(OnCircle(centreline[0], halfWidth, startAngle + kTwoPi / 2 * k / capSegments));
  return CounterClockwise(std::move(out));
}

Polygon BittenCircle(float radius, int bites, float biteRadius, float firstBiteDeg, int segments) {
  double step = kTwoPi / segments;
  // The rim is cut where the chord from the bite's centre equals biteRadius, and a chord is 2R
  // sin(half / 2). A bite of 0.085 on radius 0.5 gives about 9.75 degrees.
  double half = 2 * std::asin(biteRadius / (2.0 * radius));  // angular half-width of a bite on the rim
  Polygon out;
  for (int k = 0; k < bites; ++k) {
    double here = Radians(firstBiteDeg) + kTwoPi * k / bites;
    double next = here + kTwoPi / bites;
    double rimFrom = here + half, rimTo = next - half;
    AppendArc(out, {0, 0}, radius, rimFrom, rimTo,
              std::max(1, static_cast<int>(std::ceil((rimTo - rimFrom) / step))));
    // The bite around the next notch centre, on its inner side (inside the rim).
    Vec2 center = OnCircle({0, 0}, radius, next);
    Vec2 entry = OnCircle({0, 0}, radius, rimTo), exit = OnCircle({0, 0}, radius, next + half);
    double from = std::atan2(entry.y - center.y, entry.x - center.x);
    double to = std::atan2(exit.y - center.y, exit.x - center.x);
    // Two turns are added because fmod keeps the sign of its first argument and from - to can be
    // negative.
    double clockwise = std::fmod(from - to + 2 * kTwoPi, kTwoPi);
    Vec2 middle = OnCircle(center, biteRadius, from - clockwise / 2);
    // The middle of the clockwise arc shows whether that way round lies inside the rim. Either
    // sweep ends at exit, which is left out here because the next pass, or the first one for the
    // last bite, starts its rim arc there.
    double sweep = middle.Length() < radius ? -clockwise : kTwoPi - clockwise;
    int pieces = std::max(8, static_cast<int>(std::ceil(std::fabs(sweep) * biteRadius / (step * radius))));
    AppendArc(out, center, biteRadius, from, from + sweep, pieces);
  }
  return CounterClockwise(std::move(out));
}

Polygon LobedCircle(float meanRadius, float lobeDepth, int lobes, int segments) {
  Polygon out;
  for (int i = 0; i < segments; ++i) {
    double angle = kTwoPi * i / segments;
    out.push_back(OnCircle({0, 0}, meanRadius + lobeDepth * std::cos(lobes * angle), angle));
  }
  return out;
}

std::vector<Polygon> RingGap(float midRadius, float halfWidth, int bridges, float bridgeWidth,
                             float firstBridgeDeg) {
  // Cap centres sit half a bridge plus a cap radius away from the bridge line.
  double margin = std::asin((bridgeWidth / 2.0 + halfWidth) / midRadius) * 360.0 / kTwoPi;
  std::vector<Polygon> out;
  for (int k = 0; k < bridges; ++k) {
    // For bridges of 0.09 from 90 degrees, three in all, with mid radius 0.2 and half width 0.035,
    // the margin is asin(0.4), about 23.6 degrees, so the first slot's centreline runs from 113.6
    // to 186.4.
    float from = static_cast<float>(firstBridgeDeg + 360.0 * k / bridges + margin);
    float to = static_cast<float>(firstBridgeDeg + 360.0 * (k + 1) / bridges - margin);
    int segments = std::max(4, static_cast<int>(std::ceil(Radians(to - from) * midRadius / 0.02)));
    out.push_back(SlotPolygon(ArcLine({0, 0}, midRadius, from, to, segments), halfWidth));
  }
  return out;
}

}  // namespace sf
