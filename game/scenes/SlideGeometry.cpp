#include "game/scenes/SlideGeometry.h"

namespace sf {

namespace {

/// The edge a panel is pinned to, as a pivot: the right edge is (1, 0.5), the top edge (0.5, 1).
SlidePose PinnedTo(Vec2 edge, Vec2 screen) {
  bool horizontal = edge.y == 0.5f;
  Vec2 position{(edge.x - 0.5f) * screen.x, (edge.y - 0.5f) * screen.y};
  Vec2 collapsed = horizontal ? Vec2{0, screen.y} : Vec2{screen.x, 0};
  return {edge, position, collapsed};
}

constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kRight{1, 0.5f};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kTop{0.5f, 1};

}  // namespace

SlidePose SlideEntryPose(SlideDirection direction, Vec2 screen) {
  // Uncovering from left to right means the panel draws back to the right edge.
  switch (direction) {
    case SlideDirection::LeftToRight:
      return PinnedTo(kRight, screen);
    case SlideDirection::RightToLeft:
      return PinnedTo(kLeft, screen);
    case SlideDirection::DownToUp:
      return PinnedTo(kTop, screen);
    case SlideDirection::UpToDown:
      return PinnedTo(kBottom, screen);
  }
  return PinnedTo(kRight, screen);
}

SlidePose SlideExitPose(SlideDirection direction, Vec2 screen) {
  // Covering from left to right means the panel grows out of the left edge.
  switch (direction) {
    case SlideDirection::LeftToRight:
      return PinnedTo(kLeft, screen);
    case SlideDirection::RightToLeft:
      return PinnedTo(kRight, screen);
    case SlideDirection::DownToUp:
      return PinnedTo(kBottom, screen);
    case SlideDirection::UpToDown:
      return PinnedTo(kTop, screen);
  }
  return PinnedTo(kLeft, screen);
}

}  // namespace sf
