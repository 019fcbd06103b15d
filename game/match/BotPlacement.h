// BotPlacement: where the bots of a match start. Bot k takes bot spawn point
// k; when a match has more bots than the platform has bot spawn points, each
// further bot takes the spare spot (a wander point) farthest from every
// spinner placed before it. No two spinners start on one spot: two bots
// dropped onto one point press each other into the platform and one of them
// falls before play starts.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace sf {

/// Start positions for up to `bots` bots. `spawnPoints` holds the player's point first, then the
/// bots' points; a spare spot is taken only while it keeps at least half the smallest gap between
/// two spawn points (measured across the platform, heights aside) from every spinner placed.
/// Fewer than `bots` positions when the platform has no room left.
std::vector<Vec3> PlaceBots(const std::vector<Vec3>& spawnPoints, const std::vector<Vec3>& spares, int bots);

}  // namespace sf
