// ButtonPressed: marks the presses of a control as presses on the interface,
// so the game's own touch handling (the drag joystick) leaves them alone. It
// sits on a node with a Button and follows that button's pointer-down and
// pointer-up hooks: UiPress::buttonPressed is true from a press on the
// control to the end of that press. If the marker goes away mid-press (its
// node is deactivated or destroyed) it drops the flag itself, so a press can
// never leave the flag stuck; a marker that is not pressing never touches it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace sf {

class Button;

class ButtonPressed final : public Behaviour {
 public:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// A press began on the control: the flag goes up.
  void OnPointerDown();
  /// The press on the control ended: the flag goes down.
  void OnPointerUp();

 private:
  Handle<Button> button_;
  bool pressed_ = false;
};

}  // namespace sf
