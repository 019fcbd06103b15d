// Simple solids made by code, for the arena's props and effects: boxes,
// cylinders, cones, spheres, flat discs and the water's round grid, centred
// on the origin with +Y up, one sub-mesh each (MeshAssembler merges them into
// several-material models), plus the moves that place a part in a model.
// Faces point outwards (counter-clockwise seen from outside); no triangle is
// degenerate.
#pragma once

#include "engine/render/Mesh.h"

namespace sf::primitives {

Mesh Box(Vec3 size);
/// Upright along Y, from -height/2 to +height/2.
Mesh Cylinder(float radius, float height, int segments = 24);
/// Base at y = 0, tip at y = height.
Mesh Cone(float radius, float height, int segments = 24);
Mesh Sphere(float radius, int rings = 12, int segments = 24);
/// A flat disc facing +Y at y = 0.
Mesh Disc(float radius, int segments = 48);
/// A flat round grid facing +Y at y = 0: `rings` circles of `segments` points, spaced
/// closer near the centre (where the platform floats) and wider towards the horizon.
Mesh RadialGrid(float radius, int rings, int segments);
/// Turns every vertex (and normal) of `mesh` by `rotation` about the origin.
Mesh Rotated(Mesh mesh, Quat rotation);
/// Scales every vertex of `mesh` per axis (normals re-normalised).
Mesh Scaled(Mesh mesh, Vec3 scale);
/// Moves every vertex of `mesh` by `offset`.
Mesh Translated(Mesh mesh, Vec3 offset);
/// `count` copies of `part` turned evenly about +Y, the first by `startDegrees`; one sub-mesh.
Mesh Repeated(const Mesh& part, int count, float startDegrees = 0);
/// Every triangle with vertices of its own and its face normal: a cut, low-poly look.
Mesh Faceted(const Mesh& mesh);

}  // namespace sf::primitives
