// Internal to the physics layer: one MeshTree per TriangleMesh, shared by the
// colliders that use it and freed with the last of them.
#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/physics/TriangleMesh.h"

namespace sf {

class MeshTree;

class MeshShapeCache {
 public:
  /// The tree of `mesh`, built now if no collider holds one. `owner` names the node in warnings.
  std::shared_ptr<MeshTree> TreeFor(const std::shared_ptr<const TriangleMesh>& mesh, std::string_view owner);
  size_t TreesBuilt() const { return built_; }
  /// Forgets the trees no collider holds any more.
  void Prune();

 private:
  // A live tree holds its mesh, so a live entry's key cannot name another mesh.
  std::unordered_map<const TriangleMesh*, std::weak_ptr<MeshTree>> trees_;
  size_t built_ = 0;
};

}  // namespace sf
