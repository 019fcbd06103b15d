// ConvexPieces: splits a simple polygon (a hole of the platform) into a few
// convex polygons whose union is exactly the polygon, for prism colliders.
// A convex polygon comes back whole; pieces are counter-clockwise and carry
// no collinear points.
#pragma once

#include <vector>

#include "content/arena/Polygon2D.h"

namespace sf {

std::vector<Polygon> ConvexPieces(const Polygon& polygon);

}  // namespace sf
