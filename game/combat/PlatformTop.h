// PlatformTop: where the platform's top is under a spinner. One ray straight
// down through the spinner's spot, started well above it, finds the top's
// surface there; past the rim or over a hole it finds nothing. The shrinking
// platform's colliders move with it, so the answer follows the shrink.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "game/match/ArenaLayout.h"

namespace sf {

class Node;
class World;

struct PlatformTop {
  /// The ray starts this far above the spot: more than the platform is thick, so a spinner
  /// that has sunk under the top still finds the top above it.
  static constexpr float kProbeAbove = 5.0f;
  static constexpr float kProbeLength = 60.0f;
  /// A top whose normal is at most about 5 degrees off vertical is level.
  static constexpr float kLevelNormal = 0.996f;

  /// `platform`'s top at `spot`'s x and z; nothing where there is no top.
  static std::optional<PlatformGround> At(World& world, const Node& platform, Vec3 spot);
};

}  // namespace sf
