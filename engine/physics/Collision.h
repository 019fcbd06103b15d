// What a CollisionHandler learns when its body starts or stops touching
// another: who the other is and how they met. The handles read null once the
// object they name is destroyed (a callback may destroy the other side).
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/physics/ContactPoint.h"

namespace sf {

class Collider;
class Rigidbody;

struct Collision {
  Handle<Node> node;            ///< the other rigidbody's node, or the other collider's node when it has none
  Handle<Rigidbody> rigidbody;  ///< the other rigidbody; null for a static collider
  Handle<Collider> collider;    ///< the other collider (the one touching deepest)
  /// Every point of the pair in this step, merged over all their colliders; empty on exit.
  std::vector<ContactPoint> contacts;
  /// The other's velocity minus the receiver's, taken before the step that made them touch
  /// (zero on exit). Its length is the impact speed.
  Vec3 relativeVelocity;
};

}  // namespace sf
