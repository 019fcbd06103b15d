/*
 * Measures a frame's screen bounds and tests points against it.
 */
#include "engine/ui/UiFrame.h"

#include <algorithm>

namespace sf {

UiRect UiFrame::ScreenBounds() const {
  auto corners = ScreenCorners();
  Vec2 lo = corners[0], hi = corners[0];
  for (Vec2 p : corners) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool UiFrame::Contains(Vec2 screenPoint) const {
  auto back = toScreen.Inverse();
  // Testing in local units handles rotation; a transform without an inverse contains nothing.
  return back && rect.Contains(back->Apply(screenPoint));
}

}  // namespace sf
