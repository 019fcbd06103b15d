// The window's input, as the game reads it: drains SDL's event queue once per
// frame and turns it into InputEvents, in arrival order.
//
// Promises:
// - Pointer and touch positions are drawable pixels, (0,0) at the bottom-left,
//   y up, whatever the screen's pixel density (see WindowPixelMapping).
// - Mouse buttons: left, right, middle are 0, 1, 2; the two side buttons 3, 4;
//   others are ignored. The mouse events SDL makes up from fingers are dropped,
//   as are the finger events it makes up from the mouse, so nothing presses twice.
// - Fingers arrive as TouchBegan/Moved/Ended with SDL's finger id.
// - Keys arrive through KeyFromSdl (unnamed keys as Key::Other), typed text as
//   Text, and text only while text input is on.
// - Losing focus adds a FocusLost event where it happened and calls onFocus(false);
//   regaining it calls onFocus(true).
// - Closing the window or SDL's quit request calls onQuit, at most once per Poll.
// - A size change calls onResize with the new drawable size in pixels, and later
//   positions use the new size.
// - Pad connections are handed to the gamepad haptics when one is given.
// Window events of other windows are ignored. Callbacks run inside Poll.
#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"
#include "engine/platform/sdl/WindowPixelMapping.h"

#include <functional>
#include <vector>

union SDL_Event;

namespace sf {

class SdlGamepadHaptics;
class SdlWindow;

class SdlEventSource : public InputSource {
 public:
  /// Reads `window`'s events; pad connections go to `pads` when it is not null. Both must outlive this.
  explicit SdlEventSource(SdlWindow& window, SdlGamepadHaptics* pads = nullptr);

  /// Appends every event SDL holds, translated, oldest first; runs the callbacks on the way.
  void Poll(std::vector<InputEvent>& out) override;

  /// Text fields call these around typing (SDL starts with text input on, on a desktop).
  void StartTextInput();
  void StopTextInput();
  bool TextInputActive() const;

  std::function<void(bool)> onFocus;
  std::function<void()> onQuit;
  std::function<void(int, int)> onResize;

 private:
  void Translate(const SDL_Event& event, std::vector<InputEvent>& out);
  void TranslateWindowEvent(const SDL_Event& event, std::vector<InputEvent>& out);
  void RequestQuit();
  void RefreshMapping();

  SdlWindow& window_;
  SdlGamepadHaptics* pads_;
  WindowPixelMapping mapping_;
  bool quitThisPoll_ = false;
};

}  // namespace sf
