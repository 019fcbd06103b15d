/*
 * Subscribes two handlers to the Button on its node in Awake and removes them in OnDestroy, while
 * pressed_ remembers whether this marker raised the shared flag.
 */
#include "game/screens/ButtonPressed.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "game/match/UiPress.h"

namespace sf {

void ButtonPressed::Awake() {
  Button* button = GetNode().GetBehaviour<Button>();
  if (!button) {
    Log::Warnf("ButtonPressed on '{}': there is no Button on this node, so its presses are not marked",
               GetNode().Name());
    return;
  }
  button_ = button;
  button->onPointerDown.Add(this, &ButtonPressed::OnPointerDown);
  button->onPointerUp.Add(this, &ButtonPressed::OnPointerUp);
}

void ButtonPressed::OnDisable() {
  // The flag is shared between markers, so one being disabled lowers it only if its own press
  // raised it.
  if (pressed_) OnPointerUp();
}

void ButtonPressed::OnDestroy() {
  // Null when Awake found no Button, and then there is nothing to remove.
  if (Button* button = button_.Get()) {
    button->onPointerDown.Remove(this, &ButtonPressed::OnPointerDown);
    button->onPointerUp.Remove(this, &ButtonPressed::OnPointerUp);
  }
}

void ButtonPressed::OnPointerDown() {
  pressed_ = true;
  UiPress::buttonPressed = true;
}

void ButtonPressed::OnPointerUp() {
  pressed_ = false;
  UiPress::buttonPressed = false;
}

}  // namespace sf
