// The twelve spinner skins as templates of the body model a spinner carries
// on its rig: the model (see SkinMeshes.h) with its renderer, the
// SpinnerInside that spins and paints it (palette colour i on material i,
// colour 0 the main one), and the collider and rigid body it drifts with
// after a fall, both off while the spinner lives. The spinners create the
// model at their centre, turned -90 degrees about X, so the stored mesh has
// its spin axis along local +Z and hangs its tip down to where the live ball
// touches the ground: z = -kSpinnerBallRadius.
#pragma once

#include <vector>

#include "content/meshes/SkinMeshes.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"

namespace sf {

/// Radius of a spinner's live collider, a ball: its centre rides this high over the platform.
inline constexpr float kSpinnerBallRadius = 0.5f;

/// One template per skin, in skin order.
std::vector<Prefab> MakeSkinBodies();
/// The shared model of skin `skin` as the templates use it (spin axis +Z, tip at
/// z = -kSpinnerBallRadius); null for a skin out of range.
MeshPtr SkinMesh(int skin);

}  // namespace sf
