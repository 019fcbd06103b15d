/*
 * Hands out one shared MeshTree per mesh address while holding only weak pointers, so the users of
 * a tree decide how long it lives.
 */
#include "engine/physics/MeshShapeCache.h"

#include "engine/physics/MeshTree.h"

namespace sf {

std::shared_ptr<MeshTree> MeshShapeCache::TreeFor(const std::shared_ptr<const TriangleMesh>& mesh,
                                                  std::string_view owner) {
  // An unseen mesh gets an empty slot, which fails to lock just like an expired one; both lead to
  // a fresh build.
  std::weak_ptr<MeshTree>& slot = trees_[mesh.get()];
  if (std::shared_ptr<MeshTree> tree = slot.lock()) return tree;
  auto tree = std::make_shared<MeshTree>(mesh, owner);
  slot = tree;
  ++built_;
  return tree;
}

void MeshShapeCache::Prune() {
  std::erase_if(trees_, [](const auto& entry) { return entry.second.expired(); });
}

}  // namespace sf
