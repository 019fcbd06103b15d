// PlatformShape: one arena shape as plain data (geometry, meshes and marker
// points) from which the game builds a platform node tree with its render
// meshes, colliders, navmesh surface and point nodes. Nothing here knows of
// nodes, physics or navigation.
//
// Unit space (the platform model's local space) — every field below uses it:
//  - The walkable top lies in the plane z = 0 inside the disc of radius 0.5
//    around the origin: local X and Y span the round top, local Z is the
//    thickness. The solid runs from z = 0 (top) down to z = -1 (bottom).
//  - The game scales the model by (s, s, 2.4) and tilts it by -90 degrees
//    about X. That tilt turns local +Z into world up (+Y), local +Y into
//    world -Z and keeps local +X as world +X, so the top faces up and a top
//    point (x, y, 0) lands at platform position + (s x, 0, -s y) before the
//    platform's turn about world up.
//  - Polygons are closed (the last point joins the first), have no repeated
//    points and run counter-clockwise seen from above (+Z): positive area.
//  - Mesh triangles (a, b, c) wind so that Cross(b - a, c - a) points out of
//    the solid: +Z on the top, -Z on the bottom, away from the platform on the
//    rim wall and into the hole on a hole wall. Normals are per vertex.
//  - Point rotations are degrees about local +Z, counter-clockwise seen from
//    above; under the tilt that is the same turn about world up. A rotation of
//    0 keeps the object's +X along local +X.
//  - Hole colliders are convex prisms: each piece is a convex polygon swept
//    from `bottomZ` to `topZ`. They reach above the top so that rays cast at
//    spinner height over a hole hit them; put them on the hole layer only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace sf {

inline constexpr float kPlatformTopRadius = 0.5f;
inline constexpr float kPlatformTopZ = 0.0f;
inline constexpr float kPlatformBottomZ = -1.0f;
/// Radius of a spinner in unit space: passages narrower than twice this stop it.
inline constexpr float kSpinnerRadius = 0.02f;
/// Least distance from any spawn, wander or hazard point to the rim or a hole.
inline constexpr float kPointEdgeClearance = 0.05f;
/// Least distance between two spawn points.
inline constexpr float kSpawnSpacing = 0.08f;
/// Room a hazard takes on the top around its point (its footprint radius).
inline constexpr float kHurdleFootprintRadius = 0.04f;

/// A triangle list with one normal per vertex.
struct PlatformMesh {
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  std::vector<uint32_t> indices;  ///< three per triangle
  size_t TriangleCount() const { return indices.size() / 3; }
};

/// A marker on the top (z = 0) with a turn about the up axis, in degrees.
struct PlatformPoint {
  Vec3 position;
  float rotation = 0;
};

/// One convex prism of a hole collider: `points` counter-clockwise.
struct ConvexPiece {
  std::vector<Vec2> points;
};

/// The collider of one hole: the union of its convex pieces.
struct HoleCollider {
  std::vector<ConvexPiece> pieces;
  float bottomZ = kPlatformBottomZ;
  float topZ = 0.25f;
};

struct PlatformShape {
  std::string name;                          ///< shown to developers and in logs
  std::string key;                           ///< unique; also the navmesh cache key
  std::vector<Vec2> outline;                 ///< the rim, notches and lobes included
  std::vector<std::vector<Vec2>> holes;      ///< strictly inside the outline, disjoint
  PlatformMesh top;                          ///< walkable surface, holes cut out
  PlatformMesh side;                         ///< rim wall and hole walls
  PlatformMesh bottom;                       ///< underside, holes cut out
  std::vector<Vec3> spawnPoints;             ///< [0] the player's, then the bots'
  std::vector<Vec3> wanderPoints;            ///< goals bots roam between
  std::vector<PlatformPoint> hurdlePoints;   ///< hazards, used first to last
  std::vector<PlatformPoint> envItemPoints;  ///< decorative items just inside the rim
  float borderRadius = 0;                    ///< ring of the border trigger, inside the rim everywhere
  std::vector<HoleCollider> holeColliders;   ///< one per hole, same order as `holes`
};

}  // namespace sf
