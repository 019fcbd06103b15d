#include "engine/physics/BoxCollider.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderShape.h"

namespace sf {

namespace {
Vec3 HalfExtents(Vec3 size, Vec3 scale) { return SafeExtents(sf::Scale(size, scale) * 0.5f); }
void FitBoxMargin(btBoxShape& box, Vec3 half) { FitMargin(box, std::min({half.x, half.y, half.z})); }
}  // namespace

std::unique_ptr<ColliderShape> BoxCollider::BuildShape(Vec3 scale, MeshShapeCache& /*meshes*/) {
  builtSize_ = size;
  const Vec3 half = HalfExtents(size, scale);
  auto shape = std::make_unique<btBoxShape>(ToBullet(half));
  FitBoxMargin(*shape, half);
  return std::make_unique<ColliderShape>(std::move(shape));
}

bool BoxCollider::RescaleShape(ColliderShape& shape, Vec3 scale) const {
  // Exactly the box a rebuild would make (its margin follows the smallest half extent), set
  // in place: a shrinking platform's border does not leave and re-enter the broadphase.
  const Vec3 half = HalfExtents(builtSize_, scale);
  btBoxShape fitted(ToBullet(half));
  FitBoxMargin(fitted, half);
  auto& box = static_cast<btBoxShape&>(shape.Shape());
  box.setMargin(fitted.getMargin());
  box.setImplicitShapeDimensions(fitted.getImplicitShapeDimensions());
  return true;
}

}  // namespace sf
