// HazardMeshes: the three arena hazards, upright (+Y) with their base at
// y = 0 and sized to their colliders: a striped bumper post (0.7 round), a
// paddle whose long bar turns above spinner height on a post 0.4 round, and
// a spiked drum (1.0 round). Slot 0 takes the hazard's paint (the game picks
// it at start), slot 1 the light stripes and trim, slot 2 the dark base and
// metal.
#pragma once

#include "engine/render/Mesh.h"

namespace sf {

Mesh BumperPostMesh();
Mesh PaddleMesh();
Mesh SpikedDrumMesh();

}  // namespace sf
