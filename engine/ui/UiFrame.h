// UiFrame: where one UI node is on screen. `rect` is the node's rectangle in
// its own local units (around its pivot, so the pivot is at 0,0) and
// `toScreen` carries those units to screen pixels (0,0 at the bottom-left, y
// up), with every parent's placement, scale and rotation and the canvas scale
// folded in. A node's children are laid out inside its `rect`.
#pragma once

#include <array>

#include "engine/ui/Affine2.h"
#include "engine/ui/UiRect.h"

namespace sf {

struct UiFrame {
  Affine2 toScreen;
  UiRect rect;

  /// The rect's corners on screen: bottom-left, top-left, top-right, bottom-right.
  std::array<Vec2, 4> ScreenCorners() const {
    return {toScreen.Apply(rect.Min()), toScreen.Apply({rect.x, rect.y + rect.height}),
            toScreen.Apply(rect.Max()), toScreen.Apply({rect.x + rect.width, rect.y})};
  }
  /// The smallest screen-aligned rectangle around the corners.
  UiRect ScreenBounds() const;
  Vec2 ScreenCenter() const { return toScreen.Apply(rect.Center()); }
  /// True when the screen point falls inside the rect as scaled and rotated; never for a squashed rect.
  bool Contains(Vec2 screenPoint) const;
};

}  // namespace sf
