/*
 * Builds a Bullet capsule along the chosen axis from the scaled radius and height, remembering the
 * unscaled fields.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderShape.h"

namespace sf {

std::unique_ptr<ColliderShape> CapsuleCollider::BuildShape(Vec3 scale, MeshShapeCache& /*meshes*/) {
  builtRadius_ = radius;
  builtHeight_ = height;
  // Keeps the raw direction, not the corrected axis; otherwise an invalid value would keep
  // ShapeChanged true and repeat the rebuild and the warning.
  builtDirection_ = direction;
  int axis = direction;
  if (axis < 0 || axis > 2) {
    Log::Warnf("physics: capsule on '{}' has direction {}; using 1 (Y)", GetNode().Name(), direction);
    axis = 1;
  }
  const Vec3 s = SafeExtents(scale);
  const float along[3] = {s.x, s.y, s.z};
  // With direction 1, radius 0.5, height 2 and scale (2, 3, 1), across is 2, r is 1 and the
  // straight part is 6 - 2 = 4.
  const float across = std::max(along[(axis + 1) % 3], along[(axis + 2) % 3]);
  const float r = SafeExtent(radius * across);
  // Bullet's height is the straight part between the two round ends.
  const float straight = std::max(0.0f, std::fabs(height) * along[axis] - 2 * r);
  std::unique_ptr<btCollisionShape> shape;
  if (axis == 0) {
    shape = std::make_unique<btCapsuleShapeX>(r, straight);
  } else if (axis == 2) {
    shape = std::make_unique<btCapsuleShapeZ>(r, straight);
  } else {
    shape = std::make_unique<btCapsuleShape>(r, straight);
  }
  return std::make_unique<ColliderShape>(std::move(shape));
}

}  // namespace sf
