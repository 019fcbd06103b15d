/*
 * Builds a Bullet ball, which cannot stretch per axis, from the largest scale axis: radius 0.5 at
 * scale (1, 3, 2) becomes 0.5 x 3 = 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderShape.h"

namespace sf {

std::unique_ptr<ColliderShape> SphereCollider::BuildShape(Vec3 scale, MeshShapeCache& /*meshes*/) {
  // Lets ShapeChanged notice a later edit of radius.
  builtRadius_ = radius;
  const Vec3 s = SafeExtents(scale);
  const float r = SafeExtent(radius * std::max({s.x, s.y, s.z}));
  return std::make_unique<ColliderShape>(std::make_unique<btSphereShape>(r));
}

}  // namespace sf
