// SteeringDrags: word of the steering finger moving across the screen, for
// whoever watches how the player steers (the first match's drag hint). The
// joystick provides it to the world while it lives; a press that lands on a
// button steers nothing and is not a drag.
#pragma once

#include <functional>

#include "engine/core/EventList.h"

namespace sf {

class SteeringDrags {
 public:
  virtual ~SteeringDrags() = default;
  /// `listener` runs in every frame in which a steering finger that is down has moved.
  virtual void AddDragListener(ListenerKey key, std::function<void()> listener) = 0;
  virtual void RemoveDragListener(const ListenerKey& key) = 0;
};

}  // namespace sf
