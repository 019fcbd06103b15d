// MeshRenderer: draws a mesh on its node, one material per sub-mesh. The
// game colours models at run time by setting a material's colour (a
// platform's top and rim, a spinner's palette, the water of a repetition).
// A blended renderer is a see-through overlay (a marker lying on the ground):
// it is drawn after the opaque scene, its materials' alpha mixing it over
// what lies behind, and it hides nothing behind it.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

namespace sf {

struct Material {
  Color color = Color::White();
  float smoothness = 0.3f;
  bool unlit = false;
};

class MeshRenderer : public Behaviour {
 public:
  MeshPtr mesh;
  std::vector<Material> materials;
  bool castShadows = true;
  bool blended = false;  ///< see-through: material alpha blends it over the scene

  /// The material of a slot; slots past the end are added on demand.
  Material& MaterialAt(size_t slot) {
    if (slot >= materials.size()) materials.resize(slot + 1);
    return materials[slot];
  }
  void SetColor(size_t slot, Color c) { MaterialAt(slot).color = c; }
};

}  // namespace sf
