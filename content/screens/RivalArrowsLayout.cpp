#include "content/screens/RivalArrowsLayout.h"

#include "content/screens/ScreenWidgets.h"
#include "content/sprites/GuideSprites.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/RivalArrows.h"

namespace sf {

namespace {
constexpr float kArrowSize = 96;  // canvas units: 48 pixels on the 540 x 960 window
// An arrow's centre keeps this far from the edges: enough for a turned arrow to stay whole, and
// at the top clear of the level caption and the kill counter (their bar ends 150 units down).
constexpr EdgeInsets kInsets{60, 60, 60, 220};
}  // namespace

RivalArrows& BuildRivalArrows(Node& canvas) {
  RectTransform& layer = AddFill(canvas, "rivalArrows");
  RivalArrows& arrows = layer.GetNode().AddBehaviour<RivalArrows>();
  arrows.arrowSprite = RivalArrowSprite();
  arrows.arrowSize = kArrowSize;
  arrows.insets = kInsets;
  return arrows;
}

}  // namespace sf
