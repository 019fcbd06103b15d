// Input from a script instead of a window: tests and the automation console
// queue what a player would do, frame by frame, and the app loop polls it like
// any other source. Frame 0 is the next Poll; each call schedules at the next
// free frame (the one after the last frame holding anything, idle frames
// included) unless At() names a frame, in which case its events join whatever
// that frame already holds, after it. Pointer actions use the primary button.
#pragma once

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"
#include "engine/input/Key.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace sf {

class ScriptedInput : public InputSource {
 public:
  /// Hands out the events of the next scheduled frame (nothing once the script is done).
  void Poll(std::vector<InputEvent>& out) override;

  /// The next call schedules from `frame` (0 = the next Poll) instead of the next free frame.
  ScriptedInput& At(std::size_t frame);

  /// Primary button down at `pos` (one frame).
  ScriptedInput& Press(Vec2 pos);
  /// Pointer moves to `pos` (one frame).
  ScriptedInput& MoveTo(Vec2 pos);
  /// Primary button up where the script last put the pointer (one frame).
  ScriptedInput& Release();
  /// Press and release at `pos` inside one frame.
  ScriptedInput& Tap(Vec2 pos);
  /// Press at `from`; then `frames` frames of evenly spaced moves ending at `to`;
  /// then release at `to` in the frame after the last move (frames + 2 frames in all).
  ScriptedInput& Drag(Vec2 from, Vec2 to, std::size_t frames);

  /// Key down and up inside one frame.
  ScriptedInput& KeyPress(Key key);
  /// Typed text, UTF-8 (one frame).
  ScriptedInput& Text(std::string utf8);

  ScriptedInput& TouchBegin(std::int64_t finger, Vec2 pos);
  ScriptedInput& TouchMove(std::int64_t finger, Vec2 pos);
  ScriptedInput& TouchEnd(std::int64_t finger, Vec2 pos);
  ScriptedInput& TouchCancel(std::int64_t finger, Vec2 pos);
  /// The window loses focus: Input releases everything held at this point.
  ScriptedInput& LoseFocus();

  /// `frames` frames with no input.
  ScriptedInput& Idle(std::size_t frames = 1);

  /// Frames still scheduled, idle ones included.
  std::size_t Pending() const { return frames_.size(); }
  /// Forgets everything scheduled.
  void Clear();

 private:
  /// Where the current call starts: the At() frame if one was given, else the next free frame.
  std::size_t StartFrame();
  void Schedule(std::size_t frame, InputEvent event);
  ScriptedInput& ScheduleOne(InputEvent event);

  std::deque<std::vector<InputEvent>> frames_;
  std::optional<std::size_t> at_;
  Vec2 pointer_;  // where the scheduled pointer events leave the pointer, in call order
};

}  // namespace sf
