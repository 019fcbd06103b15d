// Renderer: draws a world's scene through its main camera. The window build
// uses the OpenGL backend; headless runs use NullRenderer, which draws
// nothing, so the game never checks which one it has.
#pragma once

#include "engine/render/Image.h"

namespace sf {

class World;

class Renderer {
 public:
  virtual ~Renderer() = default;
  /// Draws one frame of the world into a drawable of this many pixels.
  virtual void Render(World& world, int width, int height) = 0;
  /// Reads the last drawn frame back (rows from the top); false when there is nothing to read.
  virtual bool ReadPixels(Image& out) {
    (void)out;
    return false;
  }
};

class NullRenderer final : public Renderer {
 public:
  void Render(World&, int, int) override {}
};

}  // namespace sf
