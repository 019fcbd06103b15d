// Turns where the window system says the pointer or a finger is into the
// game's screen pixels: drawable pixels (more than window points on a
// high-DPI screen), (0,0) at the bottom-left, y up. Positions are treated as
// continuous: window point (0,0), the top-left corner, becomes (0, drawable
// height). A window that reports no drawable or no size (minimised) maps one
// point to one pixel.
#pragma once

#include "engine/core/Math.h"
#include "engine/platform/sdl/IntSize.h"

namespace sf {

class WindowPixelMapping {
 public:
  WindowPixelMapping() = default;
  WindowPixelMapping(IntSize window, IntSize drawable);

  /// A position in window points, y down.
  Vec2 FromWindowPoint(float x, float y) const;
  /// A position as fractions of the window (0..1, y down), as touch screens report it.
  Vec2 FromNormalised(float x, float y) const;
  IntSize Drawable() const { return drawable_; }

 private:
  IntSize drawable_;
  Vec2 scale_{1, 1};  // drawable pixels per window point
};

}  // namespace sf
