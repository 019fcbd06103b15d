// The platform template of an arena shape: the round model with its two
// materials (top; rim and underside), its collider, and the children the
// match set-up expects: 0 the spawn points (player first), 1 the wander
// points with their set, "HurdlePoints", "EnvItemPoints", the border trigger
// ring, the hole colliders on the hole layer and the navigation surface.
#pragma once

#include "content/arena/PlatformShape.h"
#include "engine/core/World.h"

namespace sf {

/// Height of the spawn and wander points above the top, in the shape's unit space (z).
inline constexpr float kPointHeight = 0.22f;
/// Height of the walkable top in the model's local space: the spawner places the
/// platform at world height -2 and stretches it 2.4 times, so this puts the top
/// at world height 0, where the spinners' fall tests expect it.
inline constexpr float kTopHeight = 2.0f / 2.4f;

/// The platform template of shape `index` of the arena table; the shape is built when the
/// template is first instantiated.
Prefab MakePlatformPrefab(size_t index);

}  // namespace sf
