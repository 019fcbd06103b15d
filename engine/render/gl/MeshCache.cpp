/*
 * Looks a mesh up by address and uploads it when the entry is new or its weak pointer has expired.
 */
#include "engine/render/gl/MeshCache.h"

namespace sf {

const GpuMesh& MeshCache::Get(const MeshPtr& mesh) {
  Entry& entry = entries_[mesh.get()];
  if (!entry.gpu || entry.mesh.expired()) {
    entry.gpu = std::make_unique<GpuMesh>(*mesh);
    entry.mesh = mesh;
  }
  // The GpuMesh is held by unique_ptr, so the reference survives rehashing until Collect or a new
  // upload drops it.
  return *entry.gpu;
}

size_t MeshCache::Collect() {
  return std::erase_if(entries_, [](const auto& item) { return item.second.mesh.expired(); });
}

}  // namespace sf
