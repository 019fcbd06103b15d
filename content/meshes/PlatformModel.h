// PlatformModel: the render mesh of an arena shape. It keeps the shape
// exactly (the colliders and the navigation use the shape's own meshes) and
// dresses it: the top (slot 0) stops a little short of every edge, where a
// rounded lip (slot 1, the lighter rim colour) curls over into the walls of
// the rim and of the holes, which run on down to the underside (slot 1 too).
// The lip's normals follow its curve and meet the walls' normals, so the
// side reads as one solid slab with no seams. Positions are in the shape's
// unit space (see PlatformShape.h) lifted by `lift` along z, as the platform
// model places them.
#pragma once

#include "content/arena/PlatformShape.h"
#include "engine/render/Mesh.h"

namespace sf {

/// How far the lip reaches in from the edge and how far it curls down, in unit space.
inline constexpr float kRimLipWidth = 0.016f;
inline constexpr float kRimLipDrop = 0.1f;

Mesh BuildPlatformModel(const PlatformShape& shape, float lift);

}  // namespace sf
