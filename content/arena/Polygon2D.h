// Plane geometry on closed polygons (a list of points, the last joined to the
// first), shared by the shape builders, the mesher and the point placer.
// Works for either winding unless a function says otherwise.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace sf {

using Polygon = std::vector<Vec2>;

/// z of the cross product (a, 0) x (b, 0): > 0 when b turns left from a.
inline float Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Dot2(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

/// Signed area: positive for counter-clockwise polygons.
float PolygonArea(const Polygon& polygon);
/// Even-odd inside test; points exactly on an edge may go either way.
bool PolygonContains(const Polygon& polygon, Vec2 p);
/// Distance from `p` to the segment from `a` to `b`.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b);
/// Distance from `p` to the nearest edge of the polygon.
float PolygonEdgeDistance(const Polygon& polygon, Vec2 p);
/// The same polygon, counter-clockwise.
Polygon CounterClockwise(Polygon polygon);

}  // namespace sf
