// UiRect: an axis-aligned rectangle of the UI, given by its bottom-left corner
// and its size (y up). Used both for a rect's local extent (around its pivot)
// and for bounds in screen pixels.
#pragma once

#include "engine/core/Math.h"

namespace sf {

struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + width, y + height}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  /// The point at fractions (0..1) of the width and height from the bottom-left corner.
  constexpr Vec2 PointAt(Vec2 fraction) const { return {x + width * fraction.x, y + height * fraction.y}; }
  /// Edges count as inside.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
  }
  /// True when the two share some area (touching edges do not count).
  constexpr bool Overlaps(const UiRect& o) const {
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
  }
  constexpr bool operator==(const UiRect&) const = default;
};

}  // namespace sf
