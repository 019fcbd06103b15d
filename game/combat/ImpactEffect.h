// ImpactEffect: holds an effect at the world orientation it started with, so
// a burst attached to a turning spinner does not turn with it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace sf {

class ImpactEffect final : public Behaviour {
 public:
  Quat rot;  ///< the world rotation at start

  void Start() override;
  void LateUpdate() override;
};

}  // namespace sf
