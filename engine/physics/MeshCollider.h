// MeshCollider: a static triangle mesh, such as the platform. Bullet's search
// tree is built once per TriangleMesh and shared by every collider using it;
// a change of the node's scale (the platform shrinking every step) rescales
// the shape in place instead of rebuilding the tree. Static only: under a
// rigidbody it is left out, with a warning.
#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/TriangleMesh.h"

namespace sf {

class MeshCollider final : public Collider {
 public:
  std::shared_ptr<const TriangleMesh> mesh;

 private:
  std::unique_ptr<ColliderShape> BuildShape(Vec3 scale, MeshShapeCache& meshes) override;
  // A built shape keeps its mesh alive, so the address cannot be reused by another mesh meanwhile.
  bool ShapeChanged() const override { return mesh.get() != builtMesh_; }
  bool RescaleShape(ColliderShape& shape, Vec3 scale) const override;
  bool CanMoveWithBody() const override { return false; }

  const TriangleMesh* builtMesh_ = nullptr;
};

}  // namespace sf
