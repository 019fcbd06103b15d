// UiPress: tells the game's own touch handling that the current press
// belongs to a user-interface control (a button, a slider), so a tap on a
// control never steers the spinner. The UI sets the flag while a press is on
// a control and clears it when that press ends.
#pragma once

namespace sf {

struct UiPress {
  /// Set by the UI while a press is on a control.
  static inline bool buttonPressed = false;
};

}  // namespace sf
