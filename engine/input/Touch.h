// One finger on the screen as the game sees it during a frame. A touch is
// reported from the frame it goes down (Began) until the frame it lifts
// (Ended) or is taken away by the system (Canceled); the frame after that it
// is gone. Positions are screen pixels, (0,0) at the bottom-left, y up.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace sf {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  std::int64_t fingerId = -1;
  Vec2 position;
  /// Travel since the previous frame (zero in the frame the touch began).
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Canceled;
};

/// True for the two phases a touch shows in its last reported frame.
constexpr bool IsFinished(TouchPhase phase) {
  return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace sf
