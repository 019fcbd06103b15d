// PartShapes: the small pieces the game's models share, all built on the
// lathe: rings, domes, spikes, studs and a spinning top's tip, plus the moves
// that aim a piece along a direction or spread copies of it around the up
// axis. Every piece is a closed solid with its faces outwards, +Y up.
#pragma once

#include "engine/render/Mesh.h"

namespace sf::primitives {

/// A ring around +Y at height `y`; `flatten` < 1 squashes its section vertically.
Mesh Torus(float ringRadius, float tubeRadius, float y, int segments = 32, float flatten = 1,
           int tubeSteps = 6);
/// A rounded cap of `radius` rising `height` above y = `base`, closed underneath.
Mesh Dome(float radius, float height, float base, int segments = 32);
/// A cone from a base of `radius` at y = 0 to a slightly blunted point at y = `length`.
Mesh Spike(float radius, float length, int segments = 10);
/// A small round bead of `radius` centred on the origin.
Mesh Stud(float radius, int segments = 8);
/// A spinning top's point: it touches y = 0 on the axis and widens to `radius` at `height`.
Mesh Tip(float height, float radius, int segments = 24);
/// `part` turned so its +Y runs along `direction`, then moved to `at`.
Mesh Aimed(Mesh part, Vec3 direction, Vec3 at);
/// `count` copies of `part` moved out to `radius` along +X and spread evenly about +Y.
Mesh Around(const Mesh& part, int count, float radius, float startDegrees = 0);

}  // namespace sf::primitives
