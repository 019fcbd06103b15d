/*
 * Merges parts into one shared vertex list with a separate triangle list per slot, adding slots
 * when a part names one past the end.
 */
#include "content/meshes/MeshAssembler.h"

#include <utility>

namespace sf::primitives {

MeshAssembler::MeshAssembler(size_t slots) { mesh_.submeshes.resize(slots); }

MeshAssembler& MeshAssembler::Add(size_t slot, const Mesh& part) {
  if (slot >= mesh_.submeshes.size()) mesh_.submeshes.resize(slot + 1);
  // Read before the part's vertices go in, so its index 0 lands on its first copied vertex.
  const auto base = static_cast<uint32_t>(mesh_.positions.size());
  mesh_.positions.insert(mesh_.positions.end(), part.positions.begin(), part.positions.end());
  mesh_.normals.insert(mesh_.normals.end(), part.normals.begin(), part.normals.end());
  auto& indices = mesh_.submeshes[slot];
  for (const auto& sub : part.submeshes)
    for (uint32_t i : sub) indices.push_back(base + i);
  return *this;
}

Mesh MeshAssembler::Take(std::string name) {
  Mesh out = std::move(mesh_);
  out.name = std::move(name);
  mesh_ = Mesh{};
  // The slot count carries over to the next model.
  mesh_.submeshes.resize(out.submeshes.size());
  return out;
}

}  // namespace sf::primitives
