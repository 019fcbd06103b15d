// The short-lived effects of a match, as templates the spinners and hazards
// create: the splash of a fall (droplets bursting up and falling back, mist
// and a foam ring spreading on the water), the win celebration (confetti in
// many colours and sparkles), the growth burst (sparkles rising round the
// spinner), the impact sparks, the explosion (fire, a hot core, smoke and
// debris) and the floating "+N" text. Each plays at once and removes itself;
// the game places, turns and scales them. Particles are sent up along the
// world's up whatever way the game turns an effect, and the blast's
// shockwave dresses the hazard blast template.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/World.h"

namespace sf {
class ParticleSystem;
}

namespace sf::effects {

/// How one particle system of an effect looks: what ParticleSystem takes, in one place.
struct ParticleLook {
  Color color = Color::White();
  int burst = 0;   ///< particles at once when it starts
  float rate = 0;  ///< particles per second after that, for `duration`
  float duration = 0.1f;
  float speed = 2;
  float speedRandomness = 0.3f;
  float size = 0.3f;
  float endSize = 0.3f;  ///< share of `size` at death
  float lifetime = 0.6f;
  float radius = 0.1f;  ///< of the ball particles leave from
  float cone = 180;     ///< degrees from up
  float gravity = 0;    ///< negative: they rise faster and faster
  Color endTint{1, 1, 1, 0};
  bool additive = false;
  bool loop = false;
};

Prefab Splash();
Prefab WinCelebration();
Prefab SizeIncrease();
Prefab ImpactBurst();
/// A fiery burst with smoke; `size` scales it (1 for a spinner, more for a hazard).
Prefab Explosion(float size = 1);
/// The floating plus-text a kill shows over the spinner (a 3D text label the game fills in).
Prefab PlusText();

/// Dresses a blast of trigger radius `radius` on `root`: a shock ring on the ground and a glowing
/// shell that spreads out as the blast grows.
void AddShockwave(Node& root, float radius);
/// A particle system on `node` that looks like `look` and plays at once.
ParticleSystem& AddParticles(Node& node, const ParticleLook& look);

}  // namespace sf::effects
