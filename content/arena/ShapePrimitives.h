// ShapePrimitives: the figures arena shapes are drawn with — circles, slots
// along a centreline, rims with round bites, rims with lobes, and ring gaps
// broken by bridges. Angles are degrees counter-clockwise from +X; every
// polygon comes back counter-clockwise with no repeated points.
#pragma once

#include <vector>

#include "content/arena/Polygon2D.h"

namespace sf {

/// A regular polygon of `segments` points on the circle, the first at `startDeg`.
Polygon CirclePolygon(Vec2 center, float radius, int segments, float startDeg = 0);
/// An open polyline of `segments` + 1 points along a circular arc.
std::vector<Vec2> ArcLine(Vec2 center, float radius, float fromDeg, float toDeg, int segments);
/// An open polyline around the origin whose radius changes evenly with the angle.
std::vector<Vec2> SpiralLine(float fromRadius, float toRadius, float fromDeg, float toDeg, int segments);
/// The band within `halfWidth` of an open centreline, closed by round caps.
Polygon SlotPolygon(const std::vector<Vec2>& centreline, float halfWidth, int capSegments = 16);
/// A circle rim with `bites` round notches centred on it, evenly spaced.
Polygon BittenCircle(float radius, int bites, float biteRadius, float firstBiteDeg, int segments);
/// A rim whose radius swings by `lobeDepth` around `meanRadius`, `lobes` times a turn.
Polygon LobedCircle(float meanRadius, float lobeDepth, int lobes, int segments);
/// A ring-shaped gap around the origin split into separate curved slots by
/// `bridges` bridges of `bridgeWidth` at their narrowest, the first at `firstBridgeDeg`.
std::vector<Polygon> RingGap(float midRadius, float halfWidth, int bridges, float bridgeWidth,
                             float firstBridgeDeg);

}  // namespace sf
