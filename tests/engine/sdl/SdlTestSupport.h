// Shared by the window-layer tests: skipping where no display can be opened,
// a hidden window of the game's default shape, and building SDL events the
// way the system would deliver them.
#pragma once

#include "engine/core/Math.h"
#include "engine/platform/sdl/SdlVideo.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/platform/sdl/WindowOptions.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace sf {
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
}  // namespace sf

namespace sf::test {

#define SF_SKIP_WITHOUT_DISPLAY()                                                         \
  do {                                                                                    \
    if (!::sf::SdlVideoAvailable()) GTEST_SKIP() << "no display (run under xvfb-run -a)"; \
  } while (false)

inline WindowOptions HiddenWindow() {
  WindowOptions options;
  options.hidden = true;
  options.vsync = false;
  return options;
}

/// A hidden 540x960 window; fails the test (null) when it cannot open.
inline std::unique_ptr<SdlWindow> OpenHiddenWindow(WindowOptions options = HiddenWindow()) {
  std::string error;
  std::unique_ptr<SdlWindow> window = SdlWindow::Create(options, &error);
  EXPECT_NE(window, nullptr) << error;
  return window;
}

/// Puts an event on SDL's queue; fails the test when SDL refuses it.
inline void Push(SDL_Event event) {
  if (event.common.timestamp == 0) event.common.timestamp = SDL_GetTicks();
  EXPECT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

inline SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

inline SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  return e;
}

inline SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

inline SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = key;
  return e;
}

inline SDL_Event TextEvent(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
  return e;
}

inline SDL_Event WindowEvent(Uint32 windowId, SDL_WindowEventID what, int data1 = 0, int data2 = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = windowId;
  e.window.event = static_cast<Uint8>(what);
  e.window.data1 = data1;
  e.window.data2 = data2;
  return e;
}

inline SDL_Event Quit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  return e;
}

}  // namespace sf::test
