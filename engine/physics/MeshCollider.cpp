/*
 * Wraps a mesh's shared, unscaled search tree in a scaled shape of its own, so colliders with
 * different scales can use one tree.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/MeshShapeCache.h"
#include "engine/physics/MeshTree.h"

namespace sf {

std::unique_ptr<ColliderShape> MeshCollider::BuildShape(Vec3 scale, MeshShapeCache& meshes) {
  // Recorded before both early returns, so a missing or unusable mesh does not make ShapeChanged
  // report a change again.
  builtMesh_ = mesh.get();
  if (!mesh) {
    Log::Warnf("physics: mesh collider on '{}' has no mesh; it collides with nothing", GetNode().Name());
    return nullptr;
  }
  std::shared_ptr<MeshTree> tree = meshes.TreeFor(mesh, GetNode().Name());
  if (!tree->Shape()) return nullptr;
  auto shape =
      std::make_unique<btScaledBvhTriangleMeshShape>(tree->Shape(), ToBullet(SafeSignedScale(scale)));
  // The wrapper only points into the tree, and the cache holds just a weak pointer, so the shared
  // pointer is handed over with the shape.
  return std::make_unique<ColliderShape>(std::move(shape), std::move(tree));
}

bool MeshCollider::RescaleShape(ColliderShape& shape, Vec3 scale) const {
  // Only the wrapper's scaling changes: the tree it points into stays as built.
  static_cast<btScaledBvhTriangleMeshShape&>(shape.Shape()).setLocalScaling(ToBullet(SafeSignedScale(scale)));
  return true;
}

}  // namespace sf
