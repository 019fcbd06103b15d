// MeshAssembler: puts a model together from parts, each part into one of a
// fixed number of material slots (a spinner's body, accents and trim; a
// hazard's paint, stripes and base). Parts keep their own normals; the slots
// come out in slot order, so slot N of the model is material N of its
// renderer.
#pragma once

#include <cstddef>
#include <string>

#include "engine/render/Mesh.h"

namespace sf::primitives {

class MeshAssembler {
 public:
  explicit MeshAssembler(size_t slots);

  /// Adds every triangle of `part` (all its sub-meshes) to material slot `slot`.
  MeshAssembler& Add(size_t slot, const Mesh& part);
  /// The model put together so far, named `name`; the assembler is left empty.
  Mesh Take(std::string name);

 private:
  Mesh mesh_;
};

}  // namespace sf::primitives
