/*
 * Keeps scripted events in a queue of frames whose front is what the next Poll hands out. Calls
 * that add events take their frame from StartFrame, file the events there with Schedule, and
 * return the object so that calls can be chained. A frame named with At is spent by the first
 * scheduling call after it; later calls append at the end again.
 */
#include "engine/input/ScriptedInput.h"

#include <utility>

namespace sf {

void ScriptedInput::Poll(std::vector<InputEvent>& out) {
  if (frames_.empty()) return;
  // Events are appended, so what the caller already holds in out stays. Popping the frame then
  // turns the old frame 1 into frame 0.
  for (InputEvent& e : frames_.front()) out.push_back(std::move(e));
  frames_.pop_front();
}

ScriptedInput& ScriptedInput::At(std::size_t frame) {
  at_ = frame;
  return *this;
}

ScriptedInput& ScriptedInput::Press(Vec2 pos) {
  pointer_ = pos;
  return ScheduleOne(InputEvent::PointerDown(pos));
}

ScriptedInput& ScriptedInput::MoveTo(Vec2 pos) {
  pointer_ = pos;
  return ScheduleOne(InputEvent::PointerMove(pos));
}

// pointer_ follows call order, not frame order, even when At places this release earlier.
ScriptedInput& ScriptedInput::Release() { return ScheduleOne(InputEvent::PointerUp(pointer_)); }

ScriptedInput& ScriptedInput::Tap(Vec2 pos) {
  pointer_ = pos;
  std::size_t frame = StartFrame();
  Schedule(frame, InputEvent::PointerDown(pos));
  Schedule(frame, InputEvent::PointerUp(pos));
  return *this;
}

ScriptedInput& ScriptedInput::Drag(Vec2 from, Vec2 to, std::size_t frames) {
  std::size_t start = StartFrame();
  Schedule(start, InputEvent::PointerDown(from));
  // With frames = 2 from (0,0) to (10,0), the moves reach (5,0) and (10,0) and the release falls
  // in start + 3. With frames = 0 the release directly follows the press.
  for (std::size_t i = 1; i <= frames; ++i) {
    // The last step lands exactly on `to`, free of rounding.
    Vec2 p = i == frames ? to : from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
    Schedule(start + i, InputEvent::PointerMove(p));
  }
  Schedule(start + frames + 1, InputEvent::PointerUp(to));
  pointer_ = to;
  return *this;
}

ScriptedInput& ScriptedInput::KeyPress(Key key) {
  std::size_t frame = StartFrame();
  Schedule(frame, InputEvent::KeyDown(key));
  Schedule(frame, InputEvent::KeyUp(key));
  return *this;
}

ScriptedInput& ScriptedInput::Text(std::string utf8) {
  return ScheduleOne(InputEvent::Text(std::move(utf8)));
}

ScriptedInput& ScriptedInput::TouchBegin(std::int64_t finger, Vec2 pos) {
  return ScheduleOne(InputEvent::TouchBegan(finger, pos));
}
ScriptedInput& ScriptedInput::TouchMove(std::int64_t finger, Vec2 pos) {
  return ScheduleOne(InputEvent::TouchMoved(finger, pos));
}
ScriptedInput& ScriptedInput::TouchEnd(std::int64_t finger, Vec2 pos) {
  return ScheduleOne(InputEvent::TouchEnded(finger, pos));
}
ScriptedInput& ScriptedInput::TouchCancel(std::int64_t finger, Vec2 pos) {
  return ScheduleOne(InputEvent::TouchCanceled(finger, pos));
}

ScriptedInput& ScriptedInput::LoseFocus() { return ScheduleOne(InputEvent::FocusLost()); }

ScriptedInput& ScriptedInput::Idle(std::size_t frames) {
  std::size_t end = StartFrame() + frames;
  // Grows the script but never shortens it: At(0).Idle(2) on five frames removes nothing.
  if (frames_.size() < end) frames_.resize(end);
  return *this;
}

void ScriptedInput::Clear() {
  frames_.clear();
  at_.reset();
}

std::size_t ScriptedInput::StartFrame() {
  std::size_t frame = at_.value_or(frames_.size());
  at_.reset();
  return frame;
}

void ScriptedInput::Schedule(std::size_t frame, InputEvent event) {
  // At(4) on an empty script makes five frames, the first four idle.
  if (frames_.size() <= frame) frames_.resize(frame + 1);
  frames_[frame].push_back(std::move(event));
}

ScriptedInput& ScriptedInput::ScheduleOne(InputEvent event) {
  Schedule(StartFrame(), std::move(event));
  return *this;
}

}  // namespace sf
