// Where a frame's raw input comes from: the window backend on a real run,
// ScriptedInput in tests and the automation console. The app loop polls the
// source once per frame and hands the events to Input::BeginFrame.
#pragma once

#include "engine/input/InputEvent.h"

#include <vector>

namespace sf {

class InputSource {
 public:
  virtual ~InputSource() = default;
  /// Appends the events that arrived since the last poll, oldest first.
  virtual void Poll(std::vector<InputEvent>& out) = 0;
  /// Told after each frame whether a text field is being edited (Input::TextEntry): a backend
  /// with an on-screen keyboard shows it meanwhile. Desktop keyboards need nothing.
  virtual void SetTextEntry(bool /*editing*/) {}
};

}  // namespace sf
