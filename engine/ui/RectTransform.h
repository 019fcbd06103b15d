// RectTransform: the place and size of a UI node inside its parent's rect.
// The anchors are fractions of the parent's rect; anchoredPosition puts the
// pivot relative to the anchor reference point (the anchors blended by the
// pivot); sizeDelta is what the size adds to the distance between the
// anchors, so point anchors (min == max) give size == sizeDelta and stretched
// anchors give a size that follows the parent. Scale (x and y) and rotation
// (degrees about z, counter-clockwise) are the node's own local scale and
// rotation, so node tweens work on UI nodes too; both act about the pivot.
// The node's local position is not used by the UI. A node between two rects
// that has no RectTransform passes its parent's rect through unchanged.
//
// Everything here is computed on demand from the current values, so reading
// a rect after changing a parent, the anchors or the screen size is never
// stale.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/UiFrame.h"

namespace sf {

class RectTransform : public Behaviour {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  /// The node's local x and y scale.
  Vec2 Scale() const;
  void SetScale(Vec2 scale);
  void SetScale(float uniform) { SetScale(Vec2{uniform, uniform}); }
  /// The node's local rotation about z, in degrees.
  float Rotation() const;
  void SetRotation(float degrees);

  /// The rect in local units around the pivot (the pivot is at 0,0).
  UiRect Rect() const { return Frame().rect; }
  Vec2 Size() const { return Rect().Size(); }
  /// Where the rect is on screen, with every parent and the canvas scale.
  UiFrame Frame() const;
  std::array<Vec2, 4> ScreenCorners() const { return Frame().ScreenCorners(); }
  /// The screen-aligned bounds of the rect in pixels.
  UiRect ScreenRect() const { return Frame().ScreenBounds(); }
  Vec2 ScreenCenter() const { return Frame().ScreenCenter(); }
  /// True when the screen point is inside the rect as scaled and rotated.
  bool ContainsScreenPoint(Vec2 screenPixels) const { return Frame().Contains(screenPixels); }

  /// This rect's frame inside a parent's frame: the one layout rule of the UI.
  UiFrame LayoutIn(const UiFrame& parent) const;

  /// Makes the rect this size, whatever its anchors (sets sizeDelta).
  void SetSize(Vec2 size);
  /// Point anchors at `anchor`: the pivot sits at `position` from it and the size is `size`.
  void Place(Vec2 anchor, Vec2 pivotPoint, Vec2 position, Vec2 size);
  /// Anchors from `min` to `max` of the parent, with the rect's bottom-left corner
  /// `offsetMin` from the min anchor and its top-right corner `offsetMax` from the max
  /// anchor (negative insets a stretched rect from the right and top). The pivot stays.
  void Stretch(Vec2 min = {0, 0}, Vec2 max = {1, 1}, Vec2 offsetMin = {}, Vec2 offsetMax = {});
};

}  // namespace sf
