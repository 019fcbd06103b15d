// ExplodingRadius: the blast an exploding hazard leaves behind. It grows to
// twice its scale over 0.5 s and is gone; a spinner whose live collider
// enters it during that time explodes, whatever its strength. Nothing else
// reacts to it. The blast's sphere is a trigger (one is added when the
// template brings none).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/CollisionHandler.h"

namespace sf {

class ExplodingRadius final : public Behaviour, public CollisionHandler {
 public:
  static constexpr float kGrowth = 2.0f;
  static constexpr float kLifetime = 0.5f;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace sf
