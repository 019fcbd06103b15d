// SphereCollider: a ball. Its radius grows with the largest axis of the node's scale.
#pragma once

#include "engine/physics/Collider.h"

namespace sf {

class SphereCollider final : public Collider {
 public:
  float radius = 0.5f;

 private:
  std::unique_ptr<ColliderShape> BuildShape(Vec3 scale, MeshShapeCache& meshes) override;
  bool ShapeChanged() const override { return radius != builtRadius_; }

  float builtRadius_ = 0;
};

}  // namespace sf
