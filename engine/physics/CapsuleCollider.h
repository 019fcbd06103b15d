// CapsuleCollider: a cylinder with round ends along one local axis. `height`
// is the whole length, ends included; a height below two radii gives a ball.
// The axis's scale stretches the height, the larger of the other two the radius.
#pragma once

#include "engine/physics/Collider.h"

namespace sf {

class CapsuleCollider final : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;  ///< the long axis: 0 = X, 1 = Y, 2 = Z (anything else counts as Y)

 private:
  std::unique_ptr<ColliderShape> BuildShape(Vec3 scale, MeshShapeCache& meshes) override;
  bool ShapeChanged() const override {
    return radius != builtRadius_ || height != builtHeight_ || direction != builtDirection_;
  }

  float builtRadius_ = 0, builtHeight_ = 0;
  int builtDirection_ = -1;
};

}  // namespace sf
