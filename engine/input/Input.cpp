/*
 * Folds a frame's raw events into button, key, touch, pointer and text state that the queries then
 * read. BeginFrame first clears the last frame's edges and text, then Apply routes each event in
 * order. Button and key numbers go through Slot on both paths, so an untracked one is dropped when
 * written and reads as never pressed.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"

#include <cmath>

namespace sf {

namespace {
// The slot for a button or key number, or null when a backend sent one we do not track.
template <class Slots>
auto* Slot(Slots& slots, std::size_t index) {
  // A negative number cast to size_t becomes huge, so button -1 fails this one check too.
  return index < slots.size() ? &slots[index] : nullptr;
}

// Returned by reference, so it must outlive the call.
const ButtonState kNeverPressed;
}  // namespace

void Input::BeginFrame(const std::vector<InputEvent>& events) {
  for (ButtonState& b : mouseButtons_) b.BeginFrame();
  for (ButtonState& k : keys_) k.BeginFrame();
  text_.clear();
  touches_.BeginFrame();
  // Runs after the edges are cleared, or the Up it reports would be wiped at once; runs before the
  // events, so a press in this frame counts as new.
  if (releasePending_) {
    releasePending_ = false;
    ReleaseHeld();
  }
  for (const InputEvent& e : events) Apply(e);
  // Done last, so a reported touch overrides pointer events; with no touches the position stays
  // put.
  if (touches_.Count() > 0) pointer_ = touches_.Get(0).position;
}

void Input::Apply(const InputEvent& event) {
  switch (event.type) {
    case InputEventType::PointerDown:
      pointer_ = event.position;
      if (ButtonState* b = Slot(mouseButtons_, static_cast<std::size_t>(event.button))) b->Press();
      break;
    case InputEventType::PointerMove:
      pointer_ = event.position;
      break;
    case InputEventType::PointerUp:
      pointer_ = event.position;
      if (ButtonState* b = Slot(mouseButtons_, static_cast<std::size_t>(event.button))) b->Release();
      break;
    case InputEventType::TouchBegan:
    case InputEventType::TouchMoved:
    case InputEventType::TouchEnded:
    case InputEventType::TouchCanceled:
      touches_.Apply(event);
      break;
    case InputEventType::KeyDown:
      if (ButtonState* k = Slot(keys_, static_cast<std::size_t>(event.key))) k->Press();
      break;
    case InputEventType::KeyUp:
      if (ButtonState* k = Slot(keys_, static_cast<std::size_t>(event.key))) k->Release();
      break;
    case InputEventType::Text:
      text_ += event.text;
      break;
    case InputEventType::FocusLost:
      ReleaseHeld();
      break;
  }
}

void Input::ReleaseHeld() {
  for (ButtonState& b : mouseButtons_) b.Release();
  for (ButtonState& k : keys_) k.Release();
  touches_.CancelAll();
}

const ButtonState& Input::MouseState(int button) const {
  const ButtonState* b = Slot(mouseButtons_, static_cast<std::size_t>(button));
  return b ? *b : kNeverPressed;
}

const ButtonState& Input::KeyState(Key key) const {
  const ButtonState* k = Slot(keys_, static_cast<std::size_t>(key));
  return k ? *k : kNeverPressed;
}

void Input::SetScreenSize(float width, float height) {
  // Keeps both divisors in ViewportPoint finite and above zero.
  if (!(std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0)) {
    Log::Warnf("Input: ignoring screen size {}x{}; keeping {}x{}", width, height, screenSize_.x,
               screenSize_.y);
    return;
  }
  screenSize_ = {width, height};
}

// At 540x960, pixel (270, 240) gives (0.5, 0.25); nothing is clamped.
Vec2 Input::ViewportPoint(Vec2 pixels) const { return {pixels.x / screenSize_.x, pixels.y / screenSize_.y}; }

}  // namespace sf
