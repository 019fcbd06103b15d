/*
 * Builds tweens that read and write one UI property through a getter and a setter. Every function
 * here ends up in PropertyTween, which adds the owner's node as target and a link to the owner's
 * life. The functions differ only in the property they touch, except that rotation also keeps its
 * own running angle.
 */
#include "engine/ui/UiTweens.h"

#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiImage.h"

namespace sf {

namespace {

/// Makes a tween of one property of `owner`, targeted at its node and linked to its life.
template <class T, class B, class Get, class Set>
TweenRef PropertyTween(TweenManager& tweens, B& owner, Get get, Set set, T end, float duration) {
  B* o = &owner;
  Handle<B> alive(o);
  // The getter and setter use the raw pointer unchecked; the link is what tells the manager that
  // the owner is gone. The link captures the handle by value, so it can still be asked after the
  // owner has been destroyed.
  return tweens.To<T>([o, get] { return get(*o); }, [o, set](const T& v) { set(*o, v); }, end, duration)
      .SetTarget(&owner.GetNode())
      .SetLink([alive] { return static_cast<bool>(alive); });
}

}  // namespace

TweenRef AnchorPosTo(TweenManager& tweens, RectTransform& rect, Vec2 end, float duration) {
  return PropertyTween<Vec2>(
      tweens, rect, [](RectTransform& r) { return r.anchoredPosition; },
      [](RectTransform& r, Vec2 v) { r.anchoredPosition = v; }, end, duration);
}

TweenRef SizeDeltaTo(TweenManager& tweens, RectTransform& rect, Vec2 end, float duration) {
  return PropertyTween<Vec2>(
      tweens, rect, [](RectTransform& r) { return r.sizeDelta; },
      [](RectTransform& r, Vec2 v) { r.sizeDelta = v; }, end, duration);
}

TweenRef ScaleTo(TweenManager& tweens, RectTransform& rect, Vec2 end, float duration) {
  return PropertyTween<Vec2>(
      tweens, rect, [](RectTransform& r) { return r.Scale(); },
      [](RectTransform& r, Vec2 v) { r.SetScale(v); }, end, duration);
}

TweenRef ScaleTo(TweenManager& tweens, RectTransform& rect, float uniformEnd, float duration) {
  return ScaleTo(tweens, rect, Vec2{uniformEnd, uniformEnd}, duration);
}

TweenRef RotateTo(TweenManager& tweens, RectTransform& rect, float degreesEnd, float duration) {
  // The node's quaternion forgets whole turns; the tween keeps the angle itself.
  auto angle = std::make_shared<float>(rect.Rotation());
  // Both closures share the stored angle, which lives as long as they do. On the way to 720 the
  // getter can answer 450 where the node would give only its equivalent within one turn. The node
  // is read once, when the tween is made, so a rotation set elsewhere later does not reach the
  // stored angle.
  return PropertyTween<float>(
      tweens, rect, [angle](RectTransform&) { return *angle; },
      [angle](RectTransform& r, float v) {
        *angle = v;
        r.SetRotation(v);
      },
      degreesEnd, duration);
}

TweenRef ColorTo(TweenManager& tweens, UiGraphic& graphic, Color end, float duration) {
  // Each step writes all four channels, so a FadeTo running on the same graphic would compete with
  // this for the alpha.
  return PropertyTween<Color>(
      tweens, graphic, [](UiGraphic& g) { return g.color; }, [](UiGraphic& g, Color c) { g.color = c; }, end,
      duration);
}

TweenRef FadeTo(TweenManager& tweens, UiGraphic& graphic, float alphaEnd, float duration) {
  return PropertyTween<float>(
      tweens, graphic, [](UiGraphic& g) { return g.color.a; }, [](UiGraphic& g, float a) { g.color.a = a; },
      alphaEnd, duration);
}

TweenRef FadeTo(TweenManager& tweens, CanvasGroup& group, float alphaEnd, float duration) {
  return PropertyTween<float>(
      tweens, group, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float a) { g.alpha = a; },
      alphaEnd, duration);
}

TweenRef FillTo(TweenManager& tweens, UiImage& image, float fillEnd, float duration) {
  // The end value is passed on as given, with no clamping here.
  return PropertyTween<float>(
      tweens, image, [](UiImage& i) { return i.fillAmount; }, [](UiImage& i, float f) { i.fillAmount = f; },
      fillEnd, duration);
}

}  // namespace sf
