// MeshCache: the GPU copies of the meshes the scene draws, one per Mesh,
// uploaded the first time a mesh is drawn. It watches each mesh through a
// weak pointer: once the game lets go of a mesh, Collect frees its buffers,
// and a new mesh that happens to reuse the old one's address is uploaded
// afresh instead of being drawn with stale buffers.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/gl/GpuMesh.h"

namespace sf {

class MeshCache {
 public:
  /// The GPU copy of `mesh` (not null), uploading it on first use.
  const GpuMesh& Get(const MeshPtr& mesh);
  /// Frees the copies of meshes nobody holds any more; returns how many went.
  size_t Collect();
  size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Mesh> mesh;
    std::unique_ptr<GpuMesh> gpu;
  };
  std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace sf
