// EffectMeshes: the solid shapes of the short-lived effects, lying flat on
// y = 0 round the axis: the foam ring a splash leaves on the water and the
// shock ring of a hazard's blast, both of radius 1 to the middle of the ring
// so the effect scales them to size. One sub-mesh each, drawn unlit.
#pragma once

#include "engine/render/Mesh.h"

namespace sf {

Mesh FoamRingMesh();
Mesh ShockRingMesh();

}  // namespace sf
