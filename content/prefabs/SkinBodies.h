// The twelve spinner skins: tops with a body, blades or rings and a tip,
// three colour slots each (slot 0 the body, the skin's main colour; 1 the
// blades and ring; 2 the tip). Models are built with their spin axis along
// local +Z, as the spinners create them turned -90 degrees about X.
#pragma once

#include <vector>

#include "engine/core/World.h"

namespace sf {

inline constexpr int kSkinCount = 12;

/// One template per skin, in skin order.
std::vector<Prefab> MakeSkinBodies();

}  // namespace sf
