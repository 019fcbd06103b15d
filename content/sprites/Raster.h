// Raster: the small 2D painter the game's sprites are drawn with (flags,
// coins, the video sign, the window icon). It fills shapes with a colour or
// a colour that varies across the picture, blending each over what is
// there already, and smooths every edge by 4 x 4 samples per pixel. Drawing
// is deterministic: the same calls always give the same picture.
#pragma once

#include <functional>
#include <vector>

#include "content/sprites/RasterShape.h"
#include "engine/core/Color.h"
#include "engine/render/Image.h"

namespace sf {

class Raster {
 public:
  /// A colour that depends on the point, in pixels (a gradient, a shine).
  using Paint = std::function<Color(Vec2)>;

  /// A transparent picture of this many pixels.
  Raster(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  /// Blends `color` over the picture wherever `shape` covers it.
  void Fill(const RasterShape& shape, Color color);
  void Fill(const RasterShape& shape, const Paint& paint);
  /// Keeps the picture only inside `shape` (soft at its edge): rounded corners, round icons.
  void Clip(const RasterShape& shape);

  /// The picture, rows from the top.
  Image ToImage() const;

 private:
  /// Coverage of pixel (x, y) by `shape`, 0..1.
  float Coverage(const RasterShape& shape, int x, int y) const;
  template <class PixelFn>
  void ForCovered(const RasterShape& shape, PixelFn fn);

  int width_, height_;
  std::vector<Color> pixels_;  ///< premultiplied by alpha
};

/// A colour running from `from` at `a` to `to` at `b` (clamped beyond them).
Raster::Paint LinearGradient(Vec2 a, Color from, Vec2 b, Color to);

}  // namespace sf
