/*
 * Wraps the base field's handlers; pressed_ records that this field raised the shared UiPress
 * flag, so a release or disable without such a press leaves the flag alone.
 */
#include "game/screens/NameField.h"

#include "game/match/UiPress.h"

namespace sf {

void NameField::OnPointerDown(const UiPointerEvent& event) {
  InputField::OnPointerDown(event);
  if (!IsInteractable()) return;
  pressed_ = true;
  UiPress::buttonPressed = true;
}

void NameField::OnPointerUp(const UiPointerEvent& event) {
  InputField::OnPointerUp(event);
  if (!pressed_) return;
  pressed_ = false;
  UiPress::buttonPressed = false;
}

void NameField::OnDisable() {
  if (pressed_) {
    pressed_ = false;
    UiPress::buttonPressed = false;
  }
  InputField::OnDisable();
}

}  // namespace sf
