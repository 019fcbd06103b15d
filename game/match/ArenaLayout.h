// ArenaLayout: what a spinner may ask about the arena of the match. The
// spawner that built the platform provides it to the world (World::Provide)
// for as long as it lives.
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace sf {

/// The platform's top at a spot: its height there, and whether it is level there (the flat top,
/// not the rounded lip along the rim).
struct PlatformGround {
  float height = 0;
  bool level = true;
};

class ArenaLayout {
 public:
  virtual ~ArenaLayout() = default;
  /// The centre of the platform in play; nothing while no platform is built.
  virtual std::optional<Vec3> PlatformCentre() const = 0;
  /// The height of the platform's top at `spot`'s x and z (straight above or below it); nothing
  /// where there is no top there (past the rim, over a hole) or no platform is built.
  virtual std::optional<PlatformGround> TopAt(Vec3 spot) const = 0;
};

}  // namespace sf
