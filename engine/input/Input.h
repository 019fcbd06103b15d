// The input state of one frame: mouse buttons, pointer position, touches,
// keys and typed text. The app loop calls BeginFrame once per frame with the
// events polled from the InputSource; until the next BeginFrame every query
// answers for that frame, however often the game asks.
//
// Promises:
// - Events apply in order. A press and a release inside one frame report both
//   Down and Up that frame and leave the button (or key) not held.
// - A pointer move without a press changes the position only.
// - MousePosition follows the first reported touch while a finger is down and
//   stays where that finger was last seen after it lifts.
// - Touch timing is TouchTracker's: a touch always shows Began in its first
//   frame; one that lifts in that same frame shows Ended in the next frame.
// - ReleaseAll (or a FocusLost event) ends everything held, so nothing sticks
//   down after the window loses focus: buttons and keys report Up, touches
//   Canceled.
// Positions are screen pixels, (0,0) at the bottom-left, y up.
#pragma once

#include "engine/core/Math.h"
#include "engine/input/ButtonState.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchTracker.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace sf {

class Input {
 public:
  /// Buttons 0..4: primary, secondary, middle and two side buttons.
  static constexpr int kMouseButtonCount = 5;
  /// The game's default portrait window, used until SetScreenSize is called.
  static constexpr Vec2 kDefaultScreenSize{540, 960};

  /// Starts a new frame and applies its events in order.
  void BeginFrame(const std::vector<InputEvent>& events);

  /// The button went down this frame (false for a button number out of range).
  bool GetMouseButtonDown(int button) const { return MouseState(button).Down(); }
  /// The button is held at the end of this frame's events.
  bool GetMouseButton(int button) const { return MouseState(button).Held(); }
  /// The button went up this frame.
  bool GetMouseButtonUp(int button) const { return MouseState(button).Up(); }
  /// Pointer position in pixels; on a touch screen, the first touch's.
  Vec2 MousePosition() const { return pointer_; }

  /// Touches reported this frame, oldest finger first.
  std::size_t TouchCount() const { return touches_.Count(); }
  /// The i-th touch; out of range gives an empty Touch (fingerId -1, Canceled).
  Touch GetTouch(std::size_t i) const { return touches_.Get(i); }
  /// Off: only the first finger down is reported, others are ignored until it lifts.
  void SetMultiTouchEnabled(bool enabled) { touches_.SetMultiTouchEnabled(enabled); }
  bool MultiTouchEnabled() const { return touches_.MultiTouchEnabled(); }

  bool GetKeyDown(Key key) const { return KeyState(key).Down(); }
  bool GetKey(Key key) const { return KeyState(key).Held(); }
  bool GetKeyUp(Key key) const { return KeyState(key).Up(); }
  /// Everything typed this frame, UTF-8, in order.
  const std::string& TextThisFrame() const { return text_; }
  /// A text field is being edited: a phone's backend shows its on-screen keyboard meanwhile.
  void SetTextEntry(bool editing) { textEntry_ = editing; }
  bool TextEntry() const { return textEntry_; }

  /// Ends every held button, key and touch at the start of the next frame,
  /// before that frame's events: for a focus loss noticed between frames. A
  /// backend that sees the loss among its events sends FocusLost in place.
  void ReleaseAll() { releasePending_ = true; }

  /// The window's drawable size in pixels; a size that is not positive is refused with a warning.
  void SetScreenSize(float width, float height);
  Vec2 ScreenSize() const { return screenSize_; }
  /// Pixels to fractions of the screen (0..1 on screen; outside it, beyond that range).
  Vec2 ViewportPoint(Vec2 pixels) const;

 private:
  void Apply(const InputEvent& event);
  void ReleaseHeld();
  /// The state of a button or key; a never-pressed state for a number out of range.
  const ButtonState& MouseState(int button) const;
  const ButtonState& KeyState(Key key) const;

  std::array<ButtonState, kMouseButtonCount> mouseButtons_{};
  std::array<ButtonState, kKeyCount> keys_{};
  TouchTracker touches_;
  Vec2 pointer_;
  std::string text_;
  Vec2 screenSize_ = kDefaultScreenSize;
  bool releasePending_ = false;
  bool textEntry_ = false;
};

}  // namespace sf
