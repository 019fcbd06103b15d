/*
 * Both lookups return the stored mesh or fall through to one build step that stores only
 * successes, so a failed key stays absent and is built again on the next request.
 */
#include "engine/nav/NavMeshCache.h"

namespace sf {

std::shared_ptr<const NavMesh> NavMeshCache::Get(const NavMeshSource& source) {
  if (auto it = meshes_.find(source.key); it != meshes_.end()) return it->second;
  return BuildAndKeep(source.key, source);
}

std::shared_ptr<const NavMesh> NavMeshCache::Get(const std::string& key,
                                                 const std::function<NavMeshSource()>& makeSource) {
  if (auto it = meshes_.find(key); it != meshes_.end()) return it->second;
  NavMeshSource source = makeSource();
  source.key = key;  // the mesh is known by the key it was asked for
  return BuildAndKeep(key, source);
}

std::shared_ptr<const NavMesh> NavMeshCache::BuildAndKeep(const std::string& key,
                                                          const NavMeshSource& source) {
  // Counted before the outcome is known, so failed builds are included.
  ++buildCount_;
  std::shared_ptr<const NavMesh> mesh = NavMesh::Build(source, settings_);
  if (mesh) meshes_.emplace(key, mesh);
  return mesh;
}

}  // namespace sf
