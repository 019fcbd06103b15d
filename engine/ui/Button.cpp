/*
 * Turns pointer events into press, release and click notifications and keeps the target graphic's
 * tint in step. A press sets pressed_, the release turns it into clickPending_, and the click
 * event consumes that flag before Click() invokes onClick. LateUpdate drops a press once the
 * button stops being interactable and reapplies the tint each time.
 */
#include "engine/ui/Button.h"

#include <utility>

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiEventSystem.h"

namespace sf {

void Button::Awake() { ShowState(); }

UiGraphic* Button::Target() const {
  if (UiGraphic* set = targetGraphic.Get()) return set;
  return GetNode().GetBehaviour<UiGraphic>();
}

void Button::OnDisable() {
  EndPress();
  if (UiGraphic* g = Target()) g->tint = colors.normal;
}

void Button::LateUpdate() {
  if (pressed_ && !IsInteractable()) EndPress();
  ShowState();
}

bool Button::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(GetNode()); }

ButtonTintState Button::TintState() const {
  if (!IsInteractable()) return ButtonTintState::Disabled;
  const UiEventSystem* events = UiEventSystem::Of(GetWorld());
  bool hovered = events && events->HoverTarget() == this;
  if (pressed_ && hovered) return ButtonTintState::Pressed;
  // A press that began elsewhere suppresses the highlight while it passes over this button.
  if (hovered && colors.useHighlighted && !(events->IsPressing() && !pressed_))
    return ButtonTintState::Highlighted;
  return ButtonTintState::Normal;
}

void Button::ShowState() {
  UiGraphic* g = Target();
  if (!g) return;
  switch (TintState()) {
    case ButtonTintState::Normal:
      g->tint = colors.normal;
      break;
    case ButtonTintState::Highlighted:
      g->tint = colors.highlighted;
      break;
    case ButtonTintState::Pressed:
      g->tint = colors.pressed;
      break;
    case ButtonTintState::Disabled:
      g->tint = colors.disabled;
      break;
  }
}

void Button::Click() {
  if (IsInteractable() && IsActiveAndEnabled()) onClick.Invoke();
}

void Button::OnPointerDown(const UiPointerEvent&) {
  if (!IsInteractable() || pressed_) return;
  pressed_ = true;
  ShowState();
  onPointerDown.Invoke();
}

void Button::OnPointerUp(const UiPointerEvent& event) {
  // This must read pressed_ before EndPress clears it. A press already ended by LateUpdate or
  // OnDisable leaves no click pending.
  clickPending_ = pressed_ && !event.canceled;
  EndPress();
  ShowState();
}

void Button::OnPointerClick(const UiPointerEvent&) {
  // Only a press this button took, and that was not cut short, clicks it.
  if (!std::exchange(clickPending_, false)) return;
  Click();
}

void Button::EndPress() {
  if (!pressed_) return;
  // Cleared before the listeners run, so one that disables the button re-enters here without a
  // second onPointerUp.
  pressed_ = false;
  onPointerUp.Invoke();
}

}  // namespace sf
