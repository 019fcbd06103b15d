// ArenaLayout: what a spinner may ask about the arena of the match. The
// spawner that built the platform provides it to the world (World::Provide)
// for as long as it lives.
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace sf {

class ArenaLayout {
 public:
  virtual ~ArenaLayout() = default;
  /// The centre of the platform in play; nothing while no platform is built.
  virtual std::optional<Vec3> PlatformCentre() const = 0;
};

}  // namespace sf
