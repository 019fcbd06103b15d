// SlideGeometry: where a slide panel is pinned and how it collapses. On entry
// a panel pinned to one screen edge shrinks towards that edge, uncovering the
// screen in the named direction; on exit a panel pinned to the opposite edge
// grows across the screen in the named direction. Positions are from the
// centre of the canvas; `screen` is the canvas size (w, h).
#pragma once

#include "engine/core/Math.h"
#include "game/scenes/TransitionTypes.h"

namespace sf {

struct SlidePose {
  Vec2 pivot;
  Vec2 position;       ///< of the pivot, from the canvas centre
  Vec2 collapsedSize;  ///< the size with nothing covered: no width, or no height
};

/// The pose of an entry panel that uncovers the screen in `direction`.
SlidePose SlideEntryPose(SlideDirection direction, Vec2 screen);
/// The pose of an exit panel that covers the screen in `direction`.
SlidePose SlideExitPose(SlideDirection direction, Vec2 screen);

}  // namespace sf
