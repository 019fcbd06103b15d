// BoxCollider: a box of `size` (full edge lengths) in the node's local axes,
// stretched by the node's scale on each axis.
#pragma once

#include "engine/physics/Collider.h"

namespace sf {

class BoxCollider final : public Collider {
 public:
  Vec3 size = Vec3::One();

 private:
  std::unique_ptr<ColliderShape> BuildShape(Vec3 scale, MeshShapeCache& meshes) override;
  bool ShapeChanged() const override { return size != builtSize_; }
  bool RescaleShape(ColliderShape& shape, Vec3 scale) const override;

  Vec3 builtSize_{};
};

}  // namespace sf
