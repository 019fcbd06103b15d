// Button: a control that clicks. A click needs the press to begin and end on
// the button; a press that slides off and is released elsewhere does not
// click, and a button that is not interactable (its own flag, or a
// CanvasGroup above it) takes no presses at all. The target graphic (by
// default the first graphic on the button's node) is tinted for the state:
// normal, highlighted while a pointer hovers (only when useHighlighted is
// set: touch screens have no hover), pressed while held over it, disabled.
// onPointerDown and onPointerUp let other code know a press is on a control
// (the game's "this press is not a game touch" flag listens to them): every
// accepted Down is followed by exactly one Up, even when the button is
// disabled or deactivated mid-press.
//
//   button.onClick.Add(this, &HomeScreen::OnPlay);
//   button.onClick.Add(ListenerKey::Tagged(this, 1), [this] { Close(); });
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/EventList.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiPointerHandler.h"

namespace sf {

/// The tints a Button gives its target graphic.
struct ButtonColors {
  Color normal = Color::White();
  Color highlighted{0.96f, 0.96f, 0.96f, 1};
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  bool useHighlighted = false;
};

enum class ButtonTintState { Normal, Highlighted, Pressed, Disabled };

class Button : public Behaviour, public UiPointerHandler {
 public:
  bool interactable = true;
  ButtonColors colors;
  /// The graphic tinted for the state; when unset, the first graphic on this node.
  Handle<UiGraphic> targetGraphic;

  EventList<> onClick;
  EventList<> onPointerDown;
  EventList<> onPointerUp;

  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;

  bool IsInteractable() const override;
  /// The state shown now.
  ButtonTintState TintState() const;
  /// Clicks the button as a completed press would (nothing when not interactable).
  void Click();

  void OnPointerDown(const UiPointerEvent& event) override;
  void OnPointerUp(const UiPointerEvent& event) override;
  void OnPointerClick(const UiPointerEvent& event) override;

 private:
  /// The graphic that shows the state, or null.
  UiGraphic* Target() const;
  /// Applies the state's tint to the target graphic.
  void ShowState();
  /// Ends an accepted press: onPointerUp once.
  void EndPress();

  bool pressed_ = false;
  bool clickPending_ = false;  // released over the button: the click that follows counts
};

}  // namespace sf
