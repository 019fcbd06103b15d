// Lathe: a surface of revolution about +Y, the backbone of every spinning top,
// crown, post and buoy. The profile is a polyline of (radius, height) points
// that runs with the solid on its left (up the outside, from the bottom of
// the axis to the top); the faces point away from the solid. Normals are
// smooth along the profile where it bends gently and around the axis, crisp
// at the profile's creases. A point on the axis closes the surface with a fan
// of triangles, so there are no slivers at the poles.
#pragma once

#include <vector>

#include "engine/render/Mesh.h"

namespace sf::primitives {

struct LatheOptions {
  float creaseDegrees = 50;  ///< profile bends sharper than this stay crisp
  float sweepDegrees = 360;  ///< less than a full turn leaves the two ends open
  float startDegrees = 0;    ///< where the sweep begins, from +X towards +Z
};

/// Turns `profile` about +Y in `segments` steps; one sub-mesh.
Mesh Lathe(const std::vector<Vec2>& profile, int segments, const LatheOptions& options = {});

}  // namespace sf::primitives
