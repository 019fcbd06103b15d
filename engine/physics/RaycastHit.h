// The closest thing a ray cast met.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace sf {

class Collider;
class Rigidbody;

struct RaycastHit {
  Vec3 point;                   ///< where the ray met the surface, in world space
  Vec3 normal;                  ///< the surface normal there, unit length
  float distance = 0;           ///< from the ray's origin to `point`
  Handle<Node> node;            ///< the hit rigidbody's node, or the collider's node when it has none
  Handle<Collider> collider;    ///< the collider that was hit
  Handle<Rigidbody> rigidbody;  ///< the rigidbody it moves with; null for a static collider
};

}  // namespace sf
