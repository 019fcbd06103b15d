// The templates the match set-up spawns besides the platforms: the player's
// spinner and the bot (first versions with a body, a collider and a label),
// the hazards with their counter display, blast and explosion, the
// decorative items, and the water around the platform.
#pragma once

#include <vector>

#include "engine/core/World.h"

namespace sf {

class MeshRenderer;

Prefab MakePlayerPrefab();
Prefab MakeEnemyPrefab();
/// Three hazards: a post, a turning paddle and a drum.
std::vector<Prefab> MakeHurdlePrefabs();
/// Three decorative items: a buoy, a palm and a rock.
std::vector<Prefab> MakeEnvItemPrefabs();
/// The water surface, a wide disc below the platform.
MeshRenderer& BuildWater(World& world);

}  // namespace sf
