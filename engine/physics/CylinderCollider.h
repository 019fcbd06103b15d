// CylinderCollider: an upright cylinder along the local Y axis, the body of a
// spinner. The Y scale stretches its height, the larger of X and Z its radius.
#pragma once

#include "engine/physics/Collider.h"

namespace sf {

class CylinderCollider final : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;

 private:
  std::unique_ptr<ColliderShape> BuildShape(Vec3 scale, MeshShapeCache& meshes) override;
  bool ShapeChanged() const override { return radius != builtRadius_ || height != builtHeight_; }

  float builtRadius_ = 0, builtHeight_ = 0;
};

}  // namespace sf
