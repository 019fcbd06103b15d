/*
 * Turns the input state into one followed press and delivers it to controls. Update reads a
 * PointerFrame, refreshes the hover state, and then runs Release, Press and Drag as the frame
 * demands. The target found by Press is kept until Release, so drags and the final up go to it
 * wherever the pointer has moved. Only the instance registered with the world does this work.
 */
#include "engine/ui/UiEventSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiPointerHandler.h"
#include "engine/ui/UiRaycaster.h"

namespace sf {

namespace {
UiPointerHandler* HandlerOf(const Handle<Behaviour>& handle) { return UiRaycaster::AsHandler(handle.Get()); }
}  // namespace

UiEventSystem* UiEventSystem::Of(const World& world) { return world.Find<UiEventSystem>(); }

void UiEventSystem::Awake() { IsServing(); }

// Runs from Awake and again on each Update, so an idle system takes over once the registered one
// is gone or being destroyed.
bool UiEventSystem::IsServing() {
  UiEventSystem* serving = Of(GetWorld());
  if (serving == this) return true;
  if (serving && !serving->IsDestroying()) {
    if (!warnedIdle_) {
      warnedIdle_ = true;
      Log::Warnf("UiEventSystem on '{}': the world already has one (on '{}'); this one stays idle",
                 GetNode().Name(), serving->GetNode().Name());
    }
    return false;
  }
  GetWorld().Provide<UiEventSystem>(*this, this);
  return true;
}

void UiEventSystem::OnDisable() {
  // A canceled release lets the pressed control hear its up event without a click.
  if (pressing_) Release(lastPosition_, true);
  overUi_ = pressOnUi_ = false;
  hover_.Reset();
}

void UiEventSystem::OnDestroy() { GetWorld().Withdraw<UiEventSystem>(*this); }

void UiEventSystem::SetSelected(Behaviour* control) {
  Behaviour* previous = selected_.Get();
  // Stored before OnDeselect runs, so the callback already sees the new selection.
  selected_ = control;
  if (previous && previous != control)
    if (UiPointerHandler* h = UiRaycaster::AsHandler(previous)) h->OnDeselect();
}

void UiEventSystem::Update() {
  if (!IsServing()) return;
  const Input* input = GetWorld().Find<Input>();
  if (!input) return;
  // Release leaves this flag set, and it is cleared here on the next Update, so game code can
  // still see it in the frame the press ended.
  if (!pressing_) pressOnUi_ = false;

  PointerFrame frame = ReadPointer(*input);
  UiHit hit = UiRaycaster::Raycast(GetWorld(), frame.position);
  overUi_ = static_cast<bool>(hit);
  hover_ = hit.handler;

  // The order matters when one frame holds several changes: the old press must end before a new
  // one takes over its target, and a tap ends after it began.
  if (frame.released) Release(frame.position, frame.canceled);
  if (frame.pressed) Press(frame.position);
  if (frame.releasedAgain) Release(frame.position, false);
  // Movement in the frame a press ends is not a drag; it reaches the control as the delta of the
  // up event.
  if (pressing_ && !frame.pressed && !(frame.position == lastPosition_)) Drag(frame.position);
}

UiEventSystem::PointerFrame UiEventSystem::ReadPointer(const Input& input) {
  PointerFrame f;
  f.position = input.MousePosition();
  if (pressing_ && finger_ >= 0) {
    // Follow the finger that pressed, wherever it is in the list of touches.
    for (size_t i = 0; i < input.TouchCount(); ++i) {
      Touch t = input.GetTouch(i);
      if (t.fingerId != finger_) continue;
      f.position = t.position;
      if (IsFinished(t.phase)) {
        f.released = true;
        f.canceled = t.phase == TouchPhase::Canceled;
      }
      return f;
    }
    // Ending at the last known position as canceled gives a zero delta and no click.
    f.released = f.canceled = true;  // the finger is gone without a word
    f.position = lastPosition_;
    return f;
  }
  if (!pressing_ && input.TouchCount() > 0) {
    Touch first = input.GetTouch(0);
    f.position = first.position;
    // A first finger that was already down only moves the pointer; a press starts solely on Began.
    if (first.phase == TouchPhase::Began) {
      f.pressed = true;
      finger_ = first.fingerId;
    }
    return f;
  }
  // The mouse: a release and a press in one frame are told apart by whether
  // the button is held after them.
  bool down = input.GetMouseButtonDown(0), up = input.GetMouseButtonUp(0), held = input.GetMouseButton(0);
  if (pressing_ && up) f.released = true;
  // A followed button that goes up and down again and stays held sets released and pressed; a
  // quick tap sets pressed and releasedAgain.
  if (down && (!pressing_ || f.released)) {
    f.pressed = true;
    f.releasedAgain = !held;
    finger_ = -1;
  }
  return f;
}

void UiEventSystem::Press(Vec2 position) {
  // Cast again because callbacks from a release earlier in this frame may have changed the UI.
  UiHit hit = UiRaycaster::Raycast(GetWorld(), position);
  pressing_ = true;
  pressOnUi_ = static_cast<bool>(hit);
  pressTarget_ = hit.handler;
  pressPosition_ = lastPosition_ = position;
  // The old selection is dropped before OnPointerDown, so a focused field finishes before the new
  // control reacts.
  if (selected_.Get() && selected_.Get() != hit.handler) SetSelected(nullptr);
  if (UiPointerHandler* h = HandlerOf(pressTarget_)) h->OnPointerDown({position, position, {}, false});
}

void UiEventSystem::Drag(Vec2 position) {
  Vec2 delta = position - lastPosition_;
  lastPosition_ = position;
  if (UiPointerHandler* h = HandlerOf(pressTarget_)) h->OnDrag({position, pressPosition_, delta, false});
}

void UiEventSystem::Release(Vec2 position, bool canceled) {
  // The target is copied and the press state cleared before any callback, so handlers find the
  // press already over. The handle is resolved again for the click, as OnPointerUp may have
  // changed things.
  Handle<Behaviour> target = pressTarget_;
  Vec2 delta = position - lastPosition_;
  pressing_ = false;
  pressTarget_.Reset();
  finger_ = -1;
  lastPosition_ = position;
  UiPointerEvent event{position, pressPosition_, delta, canceled};
  if (UiPointerHandler* h = HandlerOf(target)) h->OnPointerUp(event);
  if (canceled || !target) return;
  UiHit over = UiRaycaster::Raycast(GetWorld(), position);
  if (over.handler == target.Get())
    if (UiPointerHandler* h = HandlerOf(target)) h->OnPointerClick(event);
}

}  // namespace sf
