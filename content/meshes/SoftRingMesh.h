// SoftRingMesh: a flat ring lying on y = 0 round the axis, facing up, whose
// edges fade out in steps: a solid band in the middle and, on both sides of
// it, `steps` narrow bands each a little more see-through than the last. The
// bands that fade alike share a sub-mesh, so a blended renderer paints the
// soft edge with one material per step (SoftRingAlpha says how opaque).
#pragma once

#include "engine/render/Mesh.h"

namespace sf {

struct SoftRing {
  float radius = 1;      ///< to the middle of the solid band
  float width = 0.2f;    ///< of the solid band
  float feather = 0.1f;  ///< of the soft edge on each side
  int steps = 4;         ///< bands the soft edge fades in
  int segments = 64;     ///< round the ring
};

/// Sub-mesh 0 is the solid band; sub-mesh k (1 to steps) the k-th band out from it on both sides.
Mesh SoftRingMesh(const SoftRing& ring);
/// How opaque sub-mesh `submesh` is meant to be: 1 for the solid band, falling smoothly towards 0
/// for the outermost bands of the edge.
float SoftRingAlpha(const SoftRing& ring, int submesh);

}  // namespace sf
