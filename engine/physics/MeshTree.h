// Internal to the physics layer (includes Bullet): the Bullet search tree of
// one TriangleMesh, with its own copy of the geometry. Triangles that name a
// vertex the mesh does not have are dropped with a warning; a mesh with no
// usable triangle gets no shape at all.
#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <memory>
#include <string_view>
#include <vector>

#include "engine/physics/TriangleMesh.h"

namespace sf {

class MeshTree {
 public:
  /// `owner` names the node in warnings about bad geometry.
  MeshTree(std::shared_ptr<const TriangleMesh> mesh, std::string_view owner);
  ~MeshTree();
  MeshTree(const MeshTree&) = delete;
  MeshTree& operator=(const MeshTree&) = delete;

  /// The unscaled mesh shape, or nullptr when the mesh had no usable triangle.
  btBvhTriangleMeshShape* Shape() const { return shape_.get(); }

 private:
  std::shared_ptr<const TriangleMesh> mesh_;  // kept so its address names only this mesh while the tree lives
  std::vector<btScalar> vertices_;
  std::vector<int> indices_;
  std::unique_ptr<btTriangleIndexVertexArray> array_;
  std::unique_ptr<btBvhTriangleMeshShape> shape_;
};

}  // namespace sf
