// DecorMeshes: the decorative items in the water around the platform, each
// upright (+Y) with y = 0 at the water line and its axis through the origin,
// within about 1.2 of that axis: a striped buoy with a lamp, a palm on a
// sandbank, a stack of rocks, a lifebuoy and a small lighthouse on its rock.
// Their material slots are listed with each function. Rocks are shaped by a
// fixed seed, so every run shows the same stones.
#pragma once

#include "engine/render/Mesh.h"

namespace sf {

/// 0 red float and hat, 1 white band, 2 dark cage, 3 lamp.
Mesh BuoyMesh();
/// 0 sand, 1 trunk, 2 fronds, 3 coconuts.
Mesh PalmMesh();
/// 0 the big stone, 1 the small stones, 2 moss.
Mesh RockMesh();
/// 0 red quarters, 1 white quarters, 2 rope.
Mesh LifebuoyMesh();
/// 0 white tower, 1 red bands and roof, 2 rock, 3 lantern.
Mesh LighthouseMesh();

}  // namespace sf
