// Display: the surface frames are drawn on (a window's back buffer). The app
// asks its size in pixels before each frame and presents the frame after the
// renderer drew it. Headless apps have none.
#pragma once

namespace sf {

class Display {
 public:
  virtual ~Display() = default;
  /// The drawable size in pixels (a high-DPI window has more pixels than points).
  virtual void DrawableSize(int& width, int& height) const = 0;
  /// Shows the frame just drawn (swaps buffers; waits for vsync when it is on).
  virtual void Present() = 0;
};

}  // namespace sf
