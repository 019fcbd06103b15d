// Hurdle01: an arena hazard. It rides on its point of the shrinking platform
// (turning if it is a turning one), bounces spinners back, counts the hits it
// takes and, on the tenth, arms: a long camera shake, then 2 s later a hard
// shake, a blast and an explosion, and it is gone with its counter display.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/physics/CollisionHandler.h"
#include "engine/render/MeshRenderer.h"

namespace sf {

class HurdleTimer;

class Hurdle01 final : public Behaviour, public CollisionHandler {
 public:
  static constexpr int kHits = 10;
  static constexpr float kArmedDelay = 2.0f;
  static constexpr float kTurnSpeed = 100.0f;  // degrees per second

  Handle<Node> platformPoint;
  Quat platformRotation;
  Handle<MeshRenderer> rend;
  Prefab explodingRadiusPrefab;
  Prefab explosionEffectPrefab;
  Prefab hurdleCounterPrefab;  ///< no builder: no display
  bool rotate = false;
  std::vector<std::string> hurdleColors;
  int collideCount = kHits;
  bool exploding = false;
  Handle<HurdleTimer> hurdleTimer;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnDestroy() override;

 private:
  void Explode();
};

}  // namespace sf
