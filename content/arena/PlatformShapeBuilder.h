// PlatformShapeBuilder: builds a complete PlatformShape from a ShapeDesign —
// meshes the top, closes the solid with bottom and walls, places the marker
// points, cuts the hole colliders into convex pieces and sets the border ring.
// Throws std::runtime_error for a design that cannot be built (overlapping
// holes, no room for the points asked for).
#pragma once

#include "content/arena/PlatformShape.h"
#include "content/arena/ShapeDesign.h"

namespace sf {

/// Longest edge of the top mesh, and the spacing of its interior points.
inline constexpr float kTopMeshSpacing = 0.03f;
/// How far inside the rim's nearest point the border ring sits.
inline constexpr float kBorderInset = 0.01f;

PlatformShape BuildPlatformShape(const ShapeDesign& design);

}  // namespace sf
