// Tweens of UI properties: a rect's anchored position, size, scale and
// rotation, a graphic's colour and alpha (images and texts alike), a
// CanvasGroup's alpha and an image's fill. Each returns the engine's
// TweenRef, takes the manager's default ease and ignore-time-scale setting
// like every tween (SetUpdate(true) on the ref makes one run while the game
// is paused), carries the node as its target (TweenManager::KillTarget(&node)
// stops every tween of the node, these and the node tweens alike) and ends
// silently once the behaviour it animates is gone.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenManager.h"

namespace sf {

class CanvasGroup;
class RectTransform;
class UiGraphic;
class UiImage;

TweenRef AnchorPosTo(TweenManager& tweens, RectTransform& rect, Vec2 end, float duration);
TweenRef SizeDeltaTo(TweenManager& tweens, RectTransform& rect, Vec2 end, float duration);
/// The node's local x and y scale.
TweenRef ScaleTo(TweenManager& tweens, RectTransform& rect, Vec2 end, float duration);
TweenRef ScaleTo(TweenManager& tweens, RectTransform& rect, float uniformEnd, float duration);
/// Rotation about z in degrees; the angle is kept by the tween, so 720 turns twice.
TweenRef RotateTo(TweenManager& tweens, RectTransform& rect, float degreesEnd, float duration);
/// The colour of an image or a text, alpha included.
TweenRef ColorTo(TweenManager& tweens, UiGraphic& graphic, Color end, float duration);
/// The colour's alpha only.
TweenRef FadeTo(TweenManager& tweens, UiGraphic& graphic, float alphaEnd, float duration);
TweenRef FadeTo(TweenManager& tweens, CanvasGroup& group, float alphaEnd, float duration);
TweenRef FillTo(TweenManager& tweens, UiImage& image, float fillEnd, float duration);

}  // namespace sf
