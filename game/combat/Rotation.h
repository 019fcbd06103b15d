// Rotation: keeps an object upright in the world whatever its parent does (a
// label or a shadow riding on a tumbling spinner). It resets the world
// rotation after every other behaviour and physics step of the frame, so the
// frame is always drawn upright.
#pragma once

#include "engine/core/Behaviour.h"

namespace sf {

class Rotation final : public Behaviour {
 public:
  void LateUpdate() override;
};

}  // namespace sf
