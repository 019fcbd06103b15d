// ConvexHullCollider: the convex hull around a set of local points (a hazard
// of odd shape), stretched by the node's scale. No points: nothing collides.
#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace sf {

class ConvexHullCollider final : public Collider {
 public:
  std::vector<Vec3> points;

 private:
  std::unique_ptr<ColliderShape> BuildShape(Vec3 scale, MeshShapeCache& meshes) override;
  bool ShapeChanged() const override { return points != builtPoints_; }
  bool RescaleShape(ColliderShape& shape, Vec3 scale) const override;

  std::vector<Vec3> builtPoints_;
};

}  // namespace sf
