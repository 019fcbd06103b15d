// LoopSweep: runs a cross-section all the way round a closed outline: the
// bevelled rim of an extruded blade, the rounded lip of the platform's top.
// The section is a profile of (d, h) points, d the distance out from the
// solid's inner edge (0 .. the section's reach D) and h the height. At outline
// point i the section's point d sits at loop[i] + inset[i] * (D - d), so d = D
// lies on the outline and smaller d step in along inset[i]. Columns share a
// blended normal where the outline bends gently and split at its corners, so
// the swept surface is smooth where the outline curves and crisp where it
// turns sharply.
#pragma once

#include <vector>

#include "content/meshes/ProfileRows.h"
#include "engine/render/Mesh.h"

namespace sf::primitives {

struct LoopSweepOptions {
  float creaseDegrees = 40;  ///< outline corners sharper than this stay crisp
  bool zUp = false;          ///< false: the outline is (x, z) and h is y; true: the outline is (x, y), h is z
};

/// The unit outward normal of each edge of a counter-clockwise loop (edge i runs from point i to i + 1).
std::vector<Vec2> EdgeNormals(const std::vector<Vec2>& loop);
/// At each point, the offset per unit of depth that moves both neighbouring edges inwards by that
/// depth (the miter), at most `longest` long.
std::vector<Vec2> InwardMiters(const std::vector<Vec2>& loop, float longest = 3);

/// The swept surface for a counter-clockwise `loop`; faces point away from the solid.
Mesh SweepLoop(const std::vector<Vec2>& loop, const std::vector<Vec2>& inset, const Profile& section,
               const LoopSweepOptions& options = {});

}  // namespace sf::primitives
