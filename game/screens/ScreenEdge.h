// ScreenEdge: where a marker that points at something off screen sits: on
// the border of the screen kept clear of its edges (and of the bar of texts
// along the top), where the line from the screen's centre towards that thing
// crosses it, turned to point along that line. Units are canvas units, with
// positions taken from the centre of the canvas.
#pragma once

#include "engine/core/Math.h"

namespace sf {

/// How far a marker's centre keeps from each edge of the screen.
struct EdgeInsets {
  float left = 0, right = 0, bottom = 0, top = 0;
};

struct EdgeSpot {
  Vec2 position;      ///< from the centre of the canvas
  float degrees = 0;  ///< counter-clockwise from pointing right
};

/// The spot on the inset border of a canvas of `canvasSize` on the line from its centre along
/// `direction` (any length; a zero direction points up). Insets that leave no room keep the
/// marker at the centre line on that axis.
EdgeSpot EdgeSpotTowards(Vec2 canvasSize, const EdgeInsets& insets, Vec2 direction);

}  // namespace sf
