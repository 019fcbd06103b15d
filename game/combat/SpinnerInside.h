// SpinnerInside: spins a spinner's body model about its own axis and paints
// it with a colour set (and the spinner's trail and fire trails with its main
// colour). After a death the spin slows to a stop over 3 s; a revive brings it
// back to the tuning speed at once.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TweenRef.h"
#include "game/match/SpinnerPalettes.h"
#include "game/services/Controllers.h"

namespace sf {

class SpinnerInside final : public Behaviour {
 public:
  float rotSpeed = 0;  ///< degrees per second
  Handle<MeshRenderer> rend;
  std::vector<int> materialIndex;  ///< material painted by the i-th colour of a set
  int primaryMaterialIndex = 0;
  bool ui = false;  ///< a preview model: keeps the spin speed set for it
  TweenRef rotTween;

  /// Paints the model (colour i on material materialIndex[i]) and gives the trail and the
  /// fire trails the main colour.
  void SetColors(const Palette& colors, TrailRenderer* trail, const std::vector<ParticleSystem*>& trails);
  Color GetPrimaryColor() const;
  /// Slows the spin to 0 over 3 s.
  void StopRotation();
  /// Back to the tuning speed at once.
  void StartRotation();
  void ChangeRotation(const Controllers& c);

  void Start() override;
  void Update() override;
};

}  // namespace sf
