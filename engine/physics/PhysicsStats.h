// Counters of the physics world, for diagnostics and tests.
#pragma once

#include <cstddef>
#include <cstdint>

namespace sf {

struct PhysicsStats {
  uint64_t steps = 0;           ///< fixed steps taken
  size_t collisionObjects = 0;  ///< Bullet objects in the simulation now
  size_t rigidbodies = 0;       ///< rigidbodies simulated now
  size_t meshTreesBuilt = 0;    ///< triangle-mesh trees ever built (one per mesh shared by its colliders)
  size_t shapeBuilds = 0;       ///< collision shapes ever (re)built from colliders
};

}  // namespace sf
