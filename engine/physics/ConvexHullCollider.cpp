/*
 * Builds a Bullet convex hull from local points and rescales it in place, with one helper for both
 * paths so that a rescaled hull matches a freshly built one.
 */
#include "engine/physics/ConvexHullCollider.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderShape.h"

namespace sf {

namespace {
void ScaleHull(btConvexHullShape& hull, Vec3 scale) {
  hull.setLocalScaling(ToBullet(SafeSignedScale(scale)));
}
}  // namespace

std::unique_ptr<ColliderShape> ConvexHullCollider::BuildShape(Vec3 scale, MeshShapeCache& /*meshes*/) {
  // Copied even when the list is empty, so ShapeChanged stays false until the points change again.
  builtPoints_ = points;
  if (points.empty()) {
    Log::Warnf("physics: convex hull on '{}' has no points; it collides with nothing", GetNode().Name());
    return nullptr;
  }
  auto shape = std::make_unique<btConvexHullShape>();
  for (Vec3 p : points) shape->addPoint(ToBullet(p), false);
  // The points were added with the per-point bounds update off, so the bounds are computed once
  // here.
  shape->recalcLocalAabb();
  ScaleHull(*shape, scale);
  return std::make_unique<ColliderShape>(std::move(shape));
}

bool ConvexHullCollider::RescaleShape(ColliderShape& shape, Vec3 scale) const {
  // The points stay; the hull's scaling is all a new node scale changes.
  ScaleHull(static_cast<btConvexHullShape&>(shape.Shape()), scale);
  return true;
}

}  // namespace sf
