// RasterShape: a flat shape the sprite raster fills: a box that holds it and
// a test that tells whether a point lies inside. Points are in pixels, (0, 0)
// at the top-left corner of the picture, x to the right and y down. Shapes
// combine (minus, intersect) and move, so a flag's cross or a coin's rim is a
// couple of lines.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace sf {

struct RasterShape {
  Vec2 min, max;                       ///< bounds, in pixels
  std::function<bool(Vec2)> contains;  ///< inside test, in pixels

  static RasterShape Rect(Vec2 min, Vec2 max);
  static RasterShape RoundedRect(Vec2 min, Vec2 max, float radius);
  static RasterShape Ellipse(Vec2 centre, Vec2 radii);
  static RasterShape Disc(Vec2 centre, float radius) { return Ellipse(centre, {radius, radius}); }
  /// A filled polygon (either winding; crossing edges fill by the even-odd rule).
  static RasterShape Polygon(std::vector<Vec2> points);
  /// A star of `points` tips, the first pointing up, turned `degrees` clockwise.
  static RasterShape Star(Vec2 centre, float outer, float inner, int points = 5, float degrees = 0);
  /// A straight band `width` wide from `a` to `b` (a stripe, a cross arm, a diagonal).
  static RasterShape Band(Vec2 a, Vec2 b, float width);

  /// The points of this shape that are not in `other`.
  RasterShape Minus(RasterShape other) const;
  /// The points in both.
  RasterShape Intersect(RasterShape other) const;
};

/// The corners of a star of `points` tips (the first pointing up, turned `degrees` clockwise).
std::vector<Vec2> StarPoints(Vec2 centre, float outer, float inner, int points, float degrees);

}  // namespace sf
