// Mesh: triangles with normals, split into sub-meshes so one model can carry
// several materials (a spinner's body, blades and tip; a platform's top and
// side). Meshes are made by code in content/ and shared between nodes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace sf {

struct Mesh {
  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  /// One index list per material slot.
  std::vector<std::vector<uint32_t>> submeshes;

  size_t SubmeshCount() const { return submeshes.size(); }
  size_t TriangleCount() const;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace sf
