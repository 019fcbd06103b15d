// The templates the match set-up spawns besides the platforms: the player's
// spinner and the bot (body rig, live collider, crown, trail, fire trails,
// soft shadow; the player's ring and "YOU" label, the bot's flag-and-name label), the hazards with their
// counter display, blast and explosion, the decorative items floating off the rim, and the water around the
// platform.
#pragma once

#include <vector>

#include "engine/core/World.h"

namespace sf {

class MeshRenderer;

Prefab MakePlayerPrefab();
Prefab MakeEnemyPrefab();
/// Three hazards: a post, a turning paddle and a drum.
std::vector<Prefab> MakeHurdlePrefabs();
/// Five decorative items: a buoy, a palm, a rock, a lifebuoy and a lighthouse.
std::vector<Prefab> MakeEnvItemPrefabs();
/// The water surface, a wide disc below the platform.
MeshRenderer& BuildWater(World& world);

}  // namespace sf
