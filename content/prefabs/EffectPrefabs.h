// The short-lived effects of a match: the splash of a fall, the win
// celebration, the growth burst, impact bursts and explosions, and the
// floating "+1" text. Each plays once and removes itself.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/World.h"

namespace sf::effects {

Prefab Splash();
Prefab WinCelebration();
Prefab SizeIncrease();
Prefab ImpactBurst();
Prefab Explosion();
/// The floating plus-text a kill shows over the spinner (a 3D text label).
Prefab PlusText();

/// A particle system on `node` that plays at once for `duration` seconds.
void Burst(Node& node, Color color, float duration, float rate, float speed, float size);

}  // namespace sf::effects
