// Border: the trigger along the platform's rim. A bot whose live collider
// enters it picks a new goal (it was heading off the edge); anything else is
// ignored.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/CollisionHandler.h"

namespace sf {

class Border final : public Behaviour, public CollisionHandler {
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace sf
