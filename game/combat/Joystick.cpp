/*
 * Turns pointer travel into the mover's local offset and hands the mover to a steering handler.
 * Awake publishes the joystick to the world under three types and OnDestroy withdraws them; the
 * static functions act on the live instance and do nothing to steering without one. Update follows
 * the spinner, then handles press, release and drag in that order, so a drag starts from a fresh
 * reference point and a release stops it within the frame.
 */
#include "game/combat/Joystick.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/match/UiPress.h"

namespace sf {

void Joystick::OnSwerve(std::function<void(Node& mover)> handler) {
  if (Joystick* j = Instance()) {
    // The handler is stored on the live joystick only; set before one exists, it is dropped and
    // must be set again.
    j->OnDrag = std::move(handler);
  } else {
    Log::Debug("Joystick: no joystick in this scene to steer with");
  }
}

void Joystick::SetTarget(Node* spinner) {
  if (Joystick* j = Instance()) j->target = spinner;
}

Node* Joystick::Mover() {
  Joystick* j = Instance();
  return j ? j->mover.Get() : nullptr;
}

void Joystick::Awake() {
  GetWorld().Provide<Joystick>(*this, this);
  if (!mover) mover = &GetNode().CreateChild("Mover");
  if (auto* input = GetWorld().Find<Input>()) input->SetMultiTouchEnabled(false);
  GetWorld().Provide<SteeringInput>(*this, static_cast<SteeringInput*>(this));
  GetWorld().Provide<SteeringDrags>(*this, static_cast<SteeringDrags*>(this));
}

void Joystick::OnDestroy() {
  GetWorld().Withdraw<SteeringInput>(*this);
  GetWorld().Withdraw<SteeringDrags>(*this);
  GetWorld().Withdraw<Joystick>(*this);
}

void Joystick::Update() {
  Node* spinner = target.Get();
  const Input* input = GetWorld().Find<Input>();
  if (!spinner || !input) return;
  GetNode().SetPosition(spinner->Position());
  Node* marker = mover.Get();

  if (PressedThisFrame(*input) && !UiPress::buttonPressed) {
    isPressed = true;
    // Taking the touch-down point as reference makes the first frame's travel zero, so the mover
    // does not jump to the finger.
    lastMousePos = PointerViewport(*input);
  }
  if (ReleasedThisFrame(*input)) {
    isPressed = false;
    if (marker) marker->SetLocalPosition(Vec3::Zero());
  }
  // A release clears isPressed above, so the handler is not called in that frame and never sees
  // the recentred mover from here.
  if (!isPressed || !marker) return;
  Vec3 p = PointerViewport(*input);
  // This has to be worked out before lastMousePos is overwritten below, or the two positions would
  // always match.
  bool moved = p.x != lastMousePos.x || p.y != lastMousePos.y;
  if (!aimLock) {
    // Travel adds up frame by frame: a pointer going from x 0.40 to 0.45 shifts the mover by 0.05
    // along local x, and screen y goes to local z.
    marker->SetLocalPosition(marker->LocalPosition() + Vec3{p.x - lastMousePos.x, 0, p.y - lastMousePos.y});
    lastMousePos = p;
  }
  if (OnDrag) OnDrag(*marker);
  // Listeners hear of the movement after the handler has steered with it, and also while aimLock
  // holds the mover still.
  if (moved) fingerMoved_.Invoke();
}

Vec3 Joystick::PointerViewport(const Input& input) {
  Vec2 v = input.ViewportPoint(input.MousePosition());
  return {v.x, v.y, kDepth};
}

bool Joystick::PressedThisFrame(const Input& input) {
  return input.GetMouseButtonDown(0) ||
         (input.TouchCount() > 0 && input.GetTouch(0).phase == TouchPhase::Began);
}

bool Joystick::ReleasedThisFrame(const Input& input) {
  // A touch the system took away (Canceled) is not a release.
  return input.GetMouseButtonUp(0) ||
         (input.TouchCount() > 0 && input.GetTouch(0).phase == TouchPhase::Ended);
}

}  // namespace sf
