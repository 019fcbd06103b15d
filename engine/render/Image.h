// Image: an RGBA picture of 8 bits per channel, rows from the top, made by
// code (flags, icons, the circle, the window icon) or read back from the
// screen. SpriteSet: a numbered list of sprites, which rich text refers to
// with <sprite=N> and the renderer packs into one texture.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace sf {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  ///< width * height * 4 bytes

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
  bool Empty() const { return width <= 0 || height <= 0; }
  uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  void Set(int x, int y, Color c) {
    uint8_t* p = At(x, y);
    auto q = [](float v) { return static_cast<uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f); };
    p[0] = q(c.r), p[1] = q(c.g), p[2] = q(c.b), p[3] = q(c.a);
  }
};

struct SpriteSet {
  std::string name;
  std::vector<Image> sprites;  ///< sprite N of rich text is sprites[N]
};

using SpriteSetPtr = std::shared_ptr<const SpriteSet>;

}  // namespace sf
