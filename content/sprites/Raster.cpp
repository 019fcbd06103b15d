/*
 * Samples shapes against a pixel grid and blends colours into it. A fill walks the pixels around
 * the shape's box through ForCovered, gets the covered share of each from Coverage and mixes the
 * paint in by that share. Colours stay premultiplied by alpha in the buffer, and ToImage divides
 * the alpha out again. Fills are composited in call order, so a later one lies on top, and a clip
 * affects only what was drawn before it.
 */
#include "content/sprites/Raster.h"

#include <algorithm>
#include <cmath>

namespace sf {

namespace {
constexpr int kSamples = 4;  // per axis: 16 samples a pixel
}  // namespace

// A negative size becomes zero, which leaves an empty buffer that the loops below never enter.
Raster::Raster(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color::Clear()) {}

float Raster::Coverage(const RasterShape& shape, int x, int y) const {
  // Samples sit at the centres of a 4 x 4 grid, at offsets 0.125, 0.375, 0.625 and 0.875 within
  // the pixel.
  auto sample = [&](int i, int j) {
    return shape.contains({static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / kSamples,
                           static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / kSamples});
  };
  // Most pixels lie wholly inside or outside: when the four corner samples agree the pixel is
  // taken as they say, and only pixels on an edge pay for all sixteen. (A detail thinner than
  // three quarters of a pixel could slip between the corners; the sprites have none.)
  constexpr int kLast = kSamples - 1;
  int corners = int(sample(0, 0)) + int(sample(kLast, 0)) + int(sample(0, kLast)) + int(sample(kLast, kLast));
  if (corners == 0) return 0;
  if (corners == 4) return 1;
  // The corners are already counted, so the loop tests only the other twelve: 2 corners and 6 more
  // inside give 8 / 16 = 0.5.
  int inside = corners;
  for (int j = 0; j < kSamples; ++j)
    for (int i = 0; i < kSamples; ++i) {
      bool corner = (i == 0 || i == kLast) && (j == 0 || j == kLast);
      if (!corner && sample(i, j)) ++inside;
    }
  return static_cast<float>(inside) / (kSamples * kSamples);
}

template <class PixelFn>
void Raster::ForCovered(const RasterShape& shape, PixelFn fn) {
  // The box is widened by a pixel and cut to the picture, which keeps the index in range for
  // shapes that reach outside. Bounds 10.4 to 20.2 visit pixels 9 to 21, as x1 is exclusive.
  int x0 = std::max(0, static_cast<int>(std::floor(shape.min.x)) - 1);
  int y0 = std::max(0, static_cast<int>(std::floor(shape.min.y)) - 1);
  int x1 = std::min(width_, static_cast<int>(std::ceil(shape.max.x)) + 1);
  int y1 = std::min(height_, static_cast<int>(std::ceil(shape.max.y)) + 1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      float c = Coverage(shape, x, y);
      if (c > 0)
        fn(pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)], c,
           Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
    }
}

void Raster::Fill(const RasterShape& shape, Color color) {
  Fill(shape, [color](Vec2) { return color; });
}

void Raster::Fill(const RasterShape& shape, const Paint& paint) {
  ForCovered(shape, [&](Color& dst, float coverage, Vec2 at) {
    Color c = paint(at);
    // Coverage acts as extra alpha: white of alpha 0.5 on a half covered pixel gives a = 0.25,
    // which over opaque black leaves 0.25 grey with alpha still 1.
    float a = std::clamp(c.a, 0.0f, 1.0f) * coverage;
    dst = {c.r * a + dst.r * (1 - a), c.g * a + dst.g * (1 - a), c.b * a + dst.b * (1 - a),
           a + dst.a * (1 - a)};
  });
}

void Raster::Clip(const RasterShape& shape) {
  // Walks the whole picture rather than the shape's box, because pixels outside the shape are the
  // ones to clear.
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      Color& p = pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
      if (p.a <= 0) continue;
      float c = Coverage(shape, x, y);
      // All four channels scale together, or the colour would no longer be premultiplied.
      p = {p.r * c, p.g * c, p.b * c, p.a * c};
    }
}

Image Raster::ToImage() const {
  Image out(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const Color& p = pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
      if (p.a <= 0) continue;  // stays transparent black
      // A stored red of 0.25 at alpha 0.5 comes out as 0.5; the check above also keeps this from
      // dividing by zero.
      out.Set(x, y, {p.r / p.a, p.g / p.a, p.b / p.a, p.a});
    }
  return out;
}

Raster::Paint LinearGradient(Vec2 a, Color from, Vec2 b, Color to) {
  Vec2 d = b - a;
  float lengthSq = d.x * d.x + d.y * d.y;
  return [=](Vec2 p) {
    // Projects the point onto the line from a to b: with a at y 10 and b at y 30, a point at y 15
    // gives 5 * 20 / 400 = 0.25. When both ends coincide, `from` is used everywhere.
    float t = lengthSq > 0 ? ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / lengthSq : 0;
    return Lerp(from, to, std::clamp(t, 0.0f, 1.0f));
  };
}

}  // namespace sf
