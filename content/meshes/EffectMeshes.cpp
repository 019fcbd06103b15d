/*
 * Both rings come from the same torus shape and differ in tube thickness and in how far they are
 * flattened.
 */
#include "content/meshes/EffectMeshes.h"

#include "content/meshes/PartShapes.h"

namespace sf {

Mesh FoamRingMesh() {
  Mesh ring = primitives::Torus(1, 0.2f, 0, 48, 0.2f, 6);
  ring.name = "foam ring";
  return ring;
}

Mesh ShockRingMesh() {
  Mesh ring = primitives::Torus(1, 0.09f, 0, 48, 0.6f, 6);
  ring.name = "shock ring";
  return ring;
}

}  // namespace sf
