// SpinnerParts: the pieces of a spinner object that the player's spinner and
// the bots handle alike. It finds the named children of the spinner
// ("Collider", "SpinnerRig", "Crown", "Trail", "FireTrail01..03"), puts a
// skin's body model on the rig and paints it, plays and stops the fire
// trails, and runs the shared effects: the splash under the platform, the
// body freeze after a fall, the growth after a kill. Missing children or
// effect templates (a template without a builder) are simply skipped, so a
// half-built object never crashes the match.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "game/match/SpinnerPalettes.h"

namespace sf {

class Collider;
class ParticleSystem;
class Rigidbody;
class SpinnerInside;
class TrailRenderer;

class SpinnerParts {
 public:
  /// The growth burst sits this far above the spinner's centre, in its own space.
  static constexpr Vec3 kGrowthEffectOffset{0, 1, 0};
  static constexpr float kGrowthTime = 0.2f;
  /// Scale gained per kill unit.
  static constexpr Vec3 kGrowthPerUnit{0.2f, 0.14f, 0.2f};
  static constexpr float kSplashHeight = -3.5f;
  static constexpr float kRigLean = 10.0f;  // degrees about X once a body is on the rig

  Handle<Collider> gfxCol;  ///< the live collider
  Handle<Node> spinnerRig;
  Handle<Node> crown;
  Handle<TrailRenderer> trail;
  Handle<Node> fireTrail01, fireTrail02, fireTrail03;
  Handle<Node> gfx;  ///< the body model on the rig

  /// Looks the named children up under `root`.
  void Find(Node& root);

  /// Replaces the body model with `model` (built at the root's position, turned -90 degrees about
  /// X, under the rig), paints it with `colors` when given and tags it like the root. Returns its
  /// primary colour (white when it has no SpinnerInside).
  Color ShowBody(Node& root, const Prefab& model, const std::optional<Palette>& colors);
  SpinnerInside* Inside() const;

  /// Activates and plays a fire trail: 1 normal impact, 3 heavy impact.
  void PlayFireTrail(int which);
  /// Stops the three fire trails (their objects stay active).
  void StopFireTrails();

  /// After a fall: stops the body, turns the live collider off and hands the model to physics
  /// (its own collider on, its own body dynamic with position frozen), the spin slowing down.
  void FreezeBody(Rigidbody& rb);
  /// Hides the model's renderer and turns the live collider off (a blast took the spinner).
  void HideBody();
  /// The splash where the spinner meets the water, at the spinner's scale.
  static void Splash(Node& root, const Prefab& splashEffect);
  /// The growth after a kill worth `value`: the burst, then the scale grows over 0.2 s.
  static void Grow(Node& root, const Prefab& sizeIncreaseEffect, int value);

  /// Builds `prefab` at a world pose (under `parent` when given); nullptr for a template without
  /// a builder.
  static Node* Spawn(World& world, const Prefab& prefab, Vec3 position, Quat rotation,
                     Node* parent = nullptr);

 private:
  ParticleSystem* Particles(const Handle<Node>& node) const;
  std::vector<ParticleSystem*> FireTrails() const;
};

}  // namespace sf
