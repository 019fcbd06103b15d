/*
 * Builds a Bullet cylinder from radius, height and node scale, and records the first two so that
 * ShapeChanged can compare them later.
 */
#include "engine/physics/CylinderCollider.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderShape.h"

namespace sf {

std::unique_ptr<ColliderShape> CylinderCollider::BuildShape(Vec3 scale, MeshShapeCache& /*meshes*/) {
  builtRadius_ = radius;
  builtHeight_ = height;
  const Vec3 s = SafeExtents(scale);
  const float r = SafeExtent(radius * std::max(s.x, s.z));
  // Bullet takes half extents: height 2 under a Y extent of 3 passes 0.5 x 2 x 3 = 3 to
  // SafeExtent.
  const float halfHeight = SafeExtent(0.5f * height * s.y);
  auto shape = std::make_unique<btCylinderShape>(btVector3(r, halfHeight, r));
  FitMargin(*shape, std::min(r, halfHeight));
  return std::make_unique<ColliderShape>(std::move(shape));
}

}  // namespace sf
