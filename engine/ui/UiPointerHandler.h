// UiPointerHandler: what a control (Button, InputField, Slider) hears from the
// UiEventSystem. A press that lands on a graphic goes to the nearest active
// handler at or above the graphic's node; that handler gets Down, then Drag
// whenever the pointer moves while held, then Up when the press ends wherever
// the pointer is, and Click right after Up only when the press also ends over
// it (a press that slides off and is released elsewhere does not click; a
// press the system takes away gets Up with `canceled`). Deselect tells the
// selected handler (a focused text field) that a press began elsewhere.
#pragma once

#include "engine/core/Math.h"

namespace sf {

struct UiPointerEvent {
  Vec2 position;          ///< screen pixels, now
  Vec2 pressPosition;     ///< where the press began
  Vec2 delta;             ///< movement since the last event of this press
  bool canceled = false;  ///< Up only: the press was taken away, not released
};

class UiPointerHandler {
 public:
  virtual ~UiPointerHandler() = default;
  virtual void OnPointerDown(const UiPointerEvent& /*event*/) {}
  virtual void OnDrag(const UiPointerEvent& /*event*/) {}
  virtual void OnPointerUp(const UiPointerEvent& /*event*/) {}
  virtual void OnPointerClick(const UiPointerEvent& /*event*/) {}
  virtual void OnDeselect() {}
  /// Whether the control takes presses now (its own setting and its CanvasGroups).
  virtual bool IsInteractable() const = 0;
};

}  // namespace sf
