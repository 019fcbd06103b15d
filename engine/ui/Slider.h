// Slider: a value between minValue and maxValue set by pressing or dragging
// along a track. The track is the parent rect of the handle (or of the fill,
// or the slider's own rect when it has neither); a press jumps the value to
// the pointer's place along it and a drag follows the pointer, clamped to the
// ends, whatever the slider's scale or rotation. With wholeNumbers the value
// is rounded. The fill rect's anchors span from the start of the track to
// the value, and the handle's anchors sit at the value (their sizeDelta and
// anchoredPosition stay as set, so a fill usually has a zero sizeDelta and a
// handle a width). onValueChanged fires when the value changes, not when it
// is set to what it already is.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/UiPointerHandler.h"

namespace sf {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Behaviour, public UiPointerHandler {
 public:
  bool interactable = true;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;

  EventList<float> onValueChanged;

  void Awake() override { ShowValue(); }
  void LateUpdate() override { ShowValue(); }

  /// The value, kept within the range (and whole when asked) even if the range changed.
  float Value() const;
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  /// The value as a fraction 0..1 of the range.
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction);
  /// The value the slider would take for a press at this screen point.
  float ValueAt(Vec2 screenPixels) const;

  bool IsInteractable() const override;
  void OnPointerDown(const UiPointerEvent& event) override;
  void OnDrag(const UiPointerEvent& event) override;

 private:
  float Constrain(float value) const;
  /// Puts the fill and the handle where the value is.
  void ShowValue();

  float value_ = 0;
};

}  // namespace sf
