// CrownMesh: the gold crown the winner wears: a band with five points, a
// pearl on each point and a gem between them. Upright (+Y), base at y = 0,
// about 0.3 round and 0.37 high. Slot 0 gold, slot 1 gems, slot 2 pearls.
#pragma once

#include "engine/render/Mesh.h"

namespace sf {

Mesh CrownMesh();

}  // namespace sf
