// ProfileRows: the cross-section of a swept surface (the outline a lathe turns
// about its axis, the bevelled edge an extrusion runs along its outline) as
// rows of points with normals. Where the profile bends gently its two
// segments share one row with a blended normal, so the surface reads smooth;
// at a crease each segment gets a row of its own with its own normal, so the
// edge stays crisp. A profile whose last point equals its first is a closed
// loop (a ring's round section) and is smooth across that join as well.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace sf::primitives {

struct ProfileRow {
  Vec2 point;   ///< (distance out from the axis or outline, height)
  Vec2 normal;  ///< unit, in the same plane
};

/// One segment of the profile: the rows at its two ends.
struct ProfileStrip {
  size_t from = 0, to = 0;
};

struct Profile {
  std::vector<ProfileRow> rows;
  std::vector<ProfileStrip> strips;
};

/// Rows for `points`, which run with the solid on their left (up the outside of a
/// body, from the bottom of its axis to the top); normals point to the right, away
/// from the solid. Repeated points are skipped; bends sharper than `creaseDegrees` stay crisp.
Profile ProfileRows(const std::vector<Vec2>& points, float creaseDegrees);

/// Points along an elliptical arc around `centre` with radii `radii`, from `fromDegrees`
/// to `toDegrees` (0 = straight out, 90 = straight up), both ends included.
std::vector<Vec2> Arc(Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees, int steps);

/// A closed loop around `centre` (its last point repeats the first), counter-clockwise,
/// so a lathe turns it into a ring with its faces outwards.
std::vector<Vec2> Loop(Vec2 centre, Vec2 radii, int steps);

}  // namespace sf::primitives
