/*
 * Keeps a number within a range and converts between that value, its fraction and a place along
 * the track. Presses and drags go through ValueAt to SetValue, which stores the constrained value,
 * moves the fill and handle, and then tells listeners. Reads constrain the stored value again, so
 * a changed range takes effect without a new set.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace sf {

namespace {
bool Reversed(SliderDirection d) {
  return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
bool Vertical(SliderDirection d) {
  return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
}
}  // namespace

float Slider::Constrain(float value) const {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  // Clamping does not reliably catch NaN, so it is replaced first. Either infinity also becomes
  // the lower limit.
  if (!std::isfinite(value)) value = lo;
  value = Clamp(value, lo, hi);
  // Rounding can leave the range, hence the second clamp: with limits 0.4 and 3.7, a value of 3.7
  // rounds to 4 and is brought back to 3.
  if (wholeNumbers) value = Clamp(std::round(value), std::ceil(lo), std::floor(hi));
  return value;
}

float Slider::Value() const { return Constrain(value_); }

void Slider::SetValue(float value) {
  float before = Value();
  SetValueWithoutNotify(value);
  if (Value() != before) onValueChanged.Invoke(Value());
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Constrain(value);
  ShowValue();
}

float Slider::NormalizedValue() const {
  float range = maxValue - minValue;
  // The signed range lets minValue exceed maxValue: from 10 to 0, a value of 7.5 gives 0.25. A
  // range of almost nothing gives 0 rather than a division by zero.
  return std::fabs(range) < 1e-12f ? 0.0f : Clamp01((Value() - minValue) / range);
}

void Slider::SetNormalizedValue(float fraction) { SetValue(Lerp(minValue, maxValue, Clamp01(fraction))); }

float Slider::ValueAt(Vec2 screenPixels) const {
  const Node* track = &GetNode();
  // The parent is measured because the anchors set by ShowValue are fractions of it, and because
  // the handle itself moves during a drag.
  if (const RectTransform* h = handleRect.Get(); h && h->GetNode().Parent()) {
    track = h->GetNode().Parent();
  } else if (const RectTransform* f = fillRect.Get(); f && f->GetNode().Parent()) {
    track = f->GetNode().Parent();
  }
  UiFrame frame = FrameOf(*track);
  auto back = frame.toScreen.Inverse();
  // Without an inverse the pointer has no place on the track, so the value stays as it is.
  if (!back) return Value();
  Vec2 local = back->Apply(screenPixels);
  float along = Vertical(direction)
                    ? (frame.rect.height > 0 ? (local.y - frame.rect.y) / frame.rect.height : 0)
                    : (frame.rect.width > 0 ? (local.x - frame.rect.x) / frame.rect.width : 0);
  along = Clamp01(along);
  // For RightToLeft, a press a quarter of the way from the left gives 0.75.
  if (Reversed(direction)) along = 1 - along;
  return Constrain(Lerp(minValue, maxValue, along));
}

bool Slider::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(GetNode()); }

void Slider::OnPointerDown(const UiPointerEvent& event) {
  if (IsInteractable()) SetValue(ValueAt(event.position));
}

void Slider::OnDrag(const UiPointerEvent& event) {
  if (IsInteractable()) SetValue(ValueAt(event.position));
}

void Slider::ShowValue() {
  float n = NormalizedValue();
  // With n at 0.3 the fill spans 0 to 0.3 and the handle sits at 0.3; reversed, the fill spans 0.7
  // to 1 and the handle sits at 0.7.
  float start = Reversed(direction) ? 1 - n : 0;
  float end = Reversed(direction) ? 1 : n;
  float at = Reversed(direction) ? 1 - n : n;
  bool vertical = Vertical(direction);
  if (RectTransform* fill = fillRect.Get()) {
    fill->anchorMin = vertical ? Vec2{0, start} : Vec2{start, 0};
    fill->anchorMax = vertical ? Vec2{1, end} : Vec2{end, 1};
  }
  if (RectTransform* handle = handleRect.Get()) {
    handle->anchorMin = vertical ? Vec2{0, at} : Vec2{at, 0};
    handle->anchorMax = vertical ? Vec2{1, at} : Vec2{at, 1};
  }
}

}  // namespace sf
