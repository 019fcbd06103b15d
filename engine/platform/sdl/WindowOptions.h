// How the game's desktop window opens: title, size in points, whether the
// player may resize it, whether it starts hidden (tests and screenshots) and
// whether buffer swaps wait for the display. The defaults are the game's
// portrait phone shape.
#pragma once

#include <string>

namespace sf {

struct WindowOptions {
  std::string title = "Spinfall";
  /// Size in window points; on a high-DPI screen the drawable has more pixels.
  int width = 540;
  int height = 960;
  bool resizable = true;
  /// Opens the window without showing it: for tests and screenshot runs.
  bool hidden = false;
  /// Swaps wait for the display refresh (adaptive where the driver offers it).
  bool vsync = true;
};

}  // namespace sf
