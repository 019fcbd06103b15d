// One point where two colliders touch, as the receiving side sees it.
#pragma once

#include "engine/core/Math.h"

namespace sf {

struct ContactPoint {
  Vec3 point;            ///< world position, halfway between the two surfaces
  Vec3 normal;           ///< unit vector from the other collider towards the receiver
  float separation = 0;  ///< distance between the surfaces; negative while they overlap
};

}  // namespace sf
