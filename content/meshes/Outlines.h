// Outlines: flat shapes for the extruded parts of the game's models (blades,
// petals, saw teeth, star plates, bumpers, paddles, crown points), as simple
// polygons in the XZ plane: a point is (x, z). Shapes that reach out from a
// spinner's axis start on +X; their angles run from +X towards +Z.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace sf::primitives {

using Outline = std::vector<Vec2>;

/// A point `radius` out from the axis at `degrees`.
Vec2 Polar(float radius, float degrees);
/// A bar of `length` along X with round ends, `width` across, centred on the origin.
Outline Stadium(float length, float width, int stepsPerEnd = 6);
/// A curved blade from `inner` to `outer` out from the axis, sweeping `sweepDegrees` on the way
/// and narrowing from `rootWidth` to `tipWidth`.
Outline Sickle(float inner, float outer, float sweepDegrees, float rootWidth, float tipWidth, int steps = 8);
/// A rounded leaf from `start` to `start + length` along +X, widest two thirds of the way out.
Outline Petal(float start, float length, float width, int steps = 9);
/// A star of `points` tips at `outer` and notches at `inner`, the first tip at `startDegrees`.
Outline Star(int points, float outer, float inner, float startDegrees = 0);
/// A ring sector from `inner` to `outer`, `spanDegrees` wide, centred on +X.
Outline Sector(float inner, float outer, float spanDegrees, int steps = 6);
/// A hooked saw tooth standing on `inner`, reaching `outer`, `spanDegrees` wide at its root.
Outline SawTooth(float inner, float outer, float spanDegrees);

}  // namespace sf::primitives
