// One raw input event, as a window backend or a script delivers it. Events
// are plain values gathered per frame and applied in order by Input. Pointer
// and touch positions are screen pixels with (0,0) at the BOTTOM-left and y
// up; a backend whose system reports y down flips it before building events.
// Touches must not also arrive as pointer events: a backend drops the mouse
// events its system synthesises from fingers, or a touch would press twice.
#pragma once

#include "engine/core/Math.h"
#include "engine/input/Key.h"

#include <cstdint>
#include <string>
#include <utility>

namespace sf {

enum class InputEventType {
  PointerDown,    // mouse button `button` pressed at `position`
  PointerMove,    // pointer moved to `position`
  PointerUp,      // mouse button `button` released at `position`
  TouchBegan,     // finger `fingerId` touched down at `position`
  TouchMoved,     // finger `fingerId` moved to `position`
  TouchEnded,     // finger `fingerId` lifted at `position`
  TouchCanceled,  // the system took finger `fingerId` away (not a lift by the player)
  KeyDown,        // `key` pressed
  KeyUp,          // `key` released
  Text,           // `text` typed (UTF-8), for text fields
  FocusLost,      // the window lost focus here: everything held is released
};

struct InputEvent {
  InputEventType type = InputEventType::PointerMove;
  Vec2 position;
  /// Mouse button for PointerDown/PointerUp: 0 primary, 1 secondary, 2 middle.
  int button = 0;
  std::int64_t fingerId = 0;
  Key key = Key::Other;
  std::string text;

  static InputEvent PointerDown(Vec2 pos, int button = 0) {
    return {InputEventType::PointerDown, pos, button, 0, Key::Other, {}};
  }
  static InputEvent PointerMove(Vec2 pos) { return {InputEventType::PointerMove, pos, 0, 0, Key::Other, {}}; }
  static InputEvent PointerUp(Vec2 pos, int button = 0) {
    return {InputEventType::PointerUp, pos, button, 0, Key::Other, {}};
  }
  static InputEvent TouchBegan(std::int64_t finger, Vec2 pos) {
    return {InputEventType::TouchBegan, pos, 0, finger, Key::Other, {}};
  }
  static InputEvent TouchMoved(std::int64_t finger, Vec2 pos) {
    return {InputEventType::TouchMoved, pos, 0, finger, Key::Other, {}};
  }
  static InputEvent TouchEnded(std::int64_t finger, Vec2 pos) {
    return {InputEventType::TouchEnded, pos, 0, finger, Key::Other, {}};
  }
  static InputEvent TouchCanceled(std::int64_t finger, Vec2 pos) {
    return {InputEventType::TouchCanceled, pos, 0, finger, Key::Other, {}};
  }
  static InputEvent KeyDown(Key k) { return {InputEventType::KeyDown, {}, 0, 0, k, {}}; }
  static InputEvent KeyUp(Key k) { return {InputEventType::KeyUp, {}, 0, 0, k, {}}; }
  static InputEvent Text(std::string utf8) {
    return {InputEventType::Text, {}, 0, 0, Key::Other, std::move(utf8)};
  }
  static InputEvent FocusLost() { return {InputEventType::FocusLost, {}, 0, 0, Key::Other, {}}; }

  bool IsTouch() const {
    return type == InputEventType::TouchBegan || type == InputEventType::TouchMoved ||
           type == InputEventType::TouchEnded || type == InputEventType::TouchCanceled;
  }
};

}  // namespace sf
