/*
 * Works out a UI node's frame on demand from its anchors, pivot, offsets and the node's own scale
 * and rotation, storing no result. LayoutIn is the step that turns a parent's frame into this one.
 * SetSize, Place and Stretch work the other way, writing the fields that the next layout reads.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Node.h"
#include "engine/ui/UiLayout.h"

namespace sf {

Vec2 RectTransform::Scale() const {
  Vec3 s = GetNode().LocalScale();
  return {s.x, s.y};
}

void RectTransform::SetScale(Vec2 scale) {
  Vec3 s = GetNode().LocalScale();
  GetNode().SetLocalScale({scale.x, scale.y, s.z});
}

float RectTransform::Rotation() const {
  // The UI turns about z only; read the angle straight from the quaternion so
  // it stays in (-180, 180] rather than wrapping through Euler decomposition.
  Quat q = GetNode().LocalRotation();
  // atan2 gives the half angle, so doubling it can reach 360 either way. With z and w both -0.707
  // it gives -135, doubled to -270, which the second correction turns into 90.
  float degrees = 2.0f * std::atan2(q.z, q.w) * kRadToDeg;
  if (degrees > 180.0f) degrees -= 360.0f;
  if (degrees <= -180.0f) degrees += 360.0f;
  return degrees;
}

void RectTransform::SetRotation(float degrees) {
  GetNode().SetLocalRotation(Quat::AngleAxis(degrees, Vec3::Forward()));
}

UiFrame RectTransform::Frame() const { return FrameOf(GetNode()); }

UiFrame RectTransform::LayoutIn(const UiFrame& parent) const {
  const UiRect& p = parent.rect;
  Vec2 lo = p.PointAt(anchorMin);
  Vec2 hi = p.PointAt(anchorMax);
  // Anchors 0 and 1 on a 200-wide parent with sizeDelta.x of -20 give a width of 180.
  Vec2 size = hi - lo + sizeDelta;
  Vec2 reference{Lerp(lo.x, hi.x, pivot.x), Lerp(lo.y, hi.y, pivot.y)};
  Vec2 pivotAt = reference + anchoredPosition;
  Affine2 local = Affine2::Translation(pivotAt);
  if (GetNode().LocalRotation().z != 0)
    local = local * Affine2::Rotation(Rotation());  // most rects never turn
  // The rightmost factor acts first: scale, then rotation, then the move to the pivot. The
  // returned rect has its pivot at 0,0, so scale and rotation leave the pivot in place.
  local = local * Affine2::Scaling(Scale());
  return {parent.toScreen * local, {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}};
}

void RectTransform::SetSize(Vec2 size) {
  const Node* parent = GetNode().Parent();
  Vec2 parentSize = parent ? FrameOf(*parent).rect.Size() : ScreenFrame(GetNode()).rect.Size();
  Vec2 span{(anchorMax.x - anchorMin.x) * parentSize.x, (anchorMax.y - anchorMin.y) * parentSize.y};
  // Undoes the size sum in LayoutIn: anchors 0.25 to 0.75 of a 400-wide parent span 200, so a
  // width of 300 stores 100.
  sizeDelta = size - span;
}

void RectTransform::Place(Vec2 anchor, Vec2 pivotPoint, Vec2 position, Vec2 size) {
  anchorMin = anchorMax = anchor;
  pivot = pivotPoint;
  anchoredPosition = position;
  sizeDelta = size;
}

void RectTransform::Stretch(Vec2 min, Vec2 max, Vec2 offsetMin, Vec2 offsetMax) {
  anchorMin = min;
  anchorMax = max;
  sizeDelta = offsetMax - offsetMin;
  // LayoutIn measures to the pivot, so the pivot's share of sizeDelta is added to the corner
  // offset. Offsets 10 and -10 with pivot 0.5 give sizeDelta -20 and position 0.
  anchoredPosition = offsetMin + Vec2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y};
}

}  // namespace sf
