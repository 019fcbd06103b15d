// Shared by the input tests: an Input fed frame by frame, either from explicit
// event lists or from a ScriptedInput, the way the app loop feeds it.
#pragma once

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace sf {
// Readable failure messages for positions.
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
}  // namespace sf

namespace sf::test {

class InputFrames : public ::testing::Test {
 protected:
  /// One frame with exactly these events.
  void Frame(std::vector<InputEvent> events = {}) { input.BeginFrame(events); }
  /// One frame with the script's next scheduled events.
  void Step() {
    std::vector<InputEvent> events;
    script.Poll(events);
    input.BeginFrame(events);
  }

  Input input;
  ScriptedInput script;
};

}  // namespace sf::test
