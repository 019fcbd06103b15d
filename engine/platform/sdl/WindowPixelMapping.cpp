/*
 * Works out pixels per point for each axis once, in the constructor, then scales positions and
 * flips y.
 */
#include "engine/platform/sdl/WindowPixelMapping.h"

namespace sf {

namespace {
float Scale(int pixels, int points) {
  return points > 0 && pixels > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
}
}  // namespace

// scale_ is computed from drawable_, so drawable_ must stay declared first.
WindowPixelMapping::WindowPixelMapping(IntSize window, IntSize drawable)
    : drawable_(drawable.Empty() ? window : drawable),
      scale_{Scale(drawable_.width, window.width), Scale(drawable_.height, window.height)} {}

Vec2 WindowPixelMapping::FromWindowPoint(float x, float y) const {
  // Window 540x960, drawable 1080x1920: point (10, 20) becomes (20, 1880).
  return {x * scale_.x, static_cast<float>(drawable_.height) - y * scale_.y};
}

Vec2 WindowPixelMapping::FromNormalised(float x, float y) const {
  const auto w = static_cast<float>(drawable_.width);
  const auto h = static_cast<float>(drawable_.height);
  return {x * w, h - y * h};
}

}  // namespace sf
