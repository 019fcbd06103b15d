// Extrude: a flat solid made from an outline, for blades, fins, petals,
// crown points and paddles. The outline lies in the XZ plane (points are
// (x, z)) and is lifted from `bottom` to `top` along Y; either winding is
// taken. A bevel rounds the rim off with a chamfer so the pieces read
// chunky and friendly rather than paper-cut. Side normals are smooth where
// the outline bends gently and crisp at its corners. The outline must be a
// simple polygon whose features are wider than twice the bevel.
#pragma once

#include <vector>

#include "engine/render/Mesh.h"

namespace sf::primitives {

struct ExtrudeOptions {
  float bevel = 0;           ///< width and height of the chamfer along the rim
  float creaseDegrees = 40;  ///< outline corners sharper than this stay crisp
};

/// The outline lifted from y = bottom to y = top; one sub-mesh.
Mesh Extrude(const std::vector<Vec2>& outline, float bottom, float top, const ExtrudeOptions& options = {});

}  // namespace sf::primitives
