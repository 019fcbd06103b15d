// Simple solids made by code, for the arena's props and effects: boxes,
// cylinders, cones, spheres and flat discs, centred on the origin with +Y up,
// one sub-mesh each (callers merge them into several-material models).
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
/// Turns every vertex (and normal) of `mesh` by `rotation` about the origin.
Mesh Rotated(Mesh mesh, Quat rotation);
/// Scales every vertex of `mesh` per axis (normals re-normalised).
Mesh Scaled(Mesh mesh, Vec3 scale);
/// Moves every vertex of `mesh` by `offset`.
Mesh Translated(Mesh mesh, Vec3 offset);
/// Appends `part` to `into` as a new sub-mesh (a new material slot).
void AppendAsSubmesh(Mesh& into, const Mesh& part);

}  // namespace sf::primitives
