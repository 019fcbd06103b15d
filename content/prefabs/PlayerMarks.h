// PlayerMarks: what tells the player's spinner apart from the bots: a soft
// bright ring on the platform under it for the whole match, and a "YOU"
// label over it for the first seconds of play.
#pragma once

#include "content/meshes/SoftRingMesh.h"
#include "engine/core/Color.h"
#include "engine/core/Node.h"

namespace sf {

/// The ring under the player's spinner: just outside its shadow and its widest body.
inline constexpr SoftRing kPlayerRing{
    .radius = 0.8f, .width = 0.11f, .feather = 0.08f, .steps = 4, .segments = 64};
/// A vivid blue that stands out on every platform theme (all light pastels) and on the water.
inline constexpr Color kPlayerMarkColor{0.16f, 0.47f, 1.0f, 0.95f};

/// Adds the ring (child "PlayerRing") and the start-of-match label (child "YouLabel") to `spinner`.
void AddPlayerMarks(Node& spinner);

}  // namespace sf
