#include "engine/physics/BoxCollider.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderShape.h"

namespace sf {

std::unique_ptr<ColliderShape> BoxCollider::BuildShape(Vec3 scale, MeshShapeCache& /*meshes*/) {
  builtSize_ = size;
  const Vec3 half = SafeExtents(sf::Scale(size, scale) * 0.5f);
  auto shape = std::make_unique<btBoxShape>(ToBullet(half));
  FitMargin(*shape, std::min({half.x, half.y, half.z}));
  return std::make_unique<ColliderShape>(std::move(shape));
}

}  // namespace sf
