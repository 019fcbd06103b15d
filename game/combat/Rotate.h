// Rotate: keeps an object turning at a steady rate about its own axes (a
// hazard's paddle, a decorative wheel). It turns in game time, so it stands
// still while the game is paused.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace sf {

class Rotate final : public Behaviour {
 public:
  Vec3 speed;  ///< degrees per second about the local X, Y and Z axes

  void Update() override;
};

}  // namespace sf
