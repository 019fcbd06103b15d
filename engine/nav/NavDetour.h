// NavDetour: the Detour queries a navigation mesh is answered with, over one
// built mesh. The native build runs Debian's Detour on a tile made by
// NavMeshBuilder; the web build runs the Detour of the page's Recast module.
// NavMesh turns these queries into the game's rules (snapping, nearest
// points, complete and partial paths), the same on every backend.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavMeshSource.h"

namespace sf {

using NavPolyRef = std::uint64_t;  ///< a polygon of the mesh; 0 is none

class NavDetour {
 public:
  static constexpr int kSearchNodes = 2048;  // enough to cross any arena of a few hundred polygons
  static constexpr int kMaxPathPolygons = 256;
  static constexpr int kMaxCorners = 256;

  /// Builds the mesh of a source that passed NavBuildCheck; null with `problem` saying why not.
  static std::unique_ptr<NavDetour> Build(const NavMeshSource& source, const NavBuildSettings& settings,
                                          std::string& problem);

  virtual ~NavDetour() = default;

  virtual Vec3 BoundsMin() const = 0;
  virtual Vec3 BoundsMax() const = 0;
  virtual int PolygonCount() const = 0;

  /// The polygon nearest `centre` inside the box of half size `extents`, and its point nearest
  /// `centre`; 0 when the box holds none.
  virtual NavPolyRef FindNearestPoly(Vec3 centre, Vec3 extents, Vec3& nearest) = 0;
  /// Every polygon overlapping the box (at most PolygonCount()); false when the query fails.
  virtual bool QueryPolygons(Vec3 centre, Vec3 extents, std::vector<NavPolyRef>& out) = 0;
  /// The point of polygon `ref` nearest `point`; false when the query fails.
  virtual bool ClosestPointOnPoly(NavPolyRef ref, Vec3 point, Vec3& closest) = 0;
  /// The polygons from `startRef` to `endRef` (at most kMaxPathPolygons); `partial` when the
  /// search stopped short of the end. False when the search fails.
  virtual bool FindPath(NavPolyRef startRef, NavPolyRef endRef, Vec3 start, Vec3 end,
                        std::vector<NavPolyRef>& polygons, bool& partial) = 0;
  /// The corners of the straightened path through `polygons` (at most kMaxCorners);
  /// `truncated` when there were more. False when the query fails.
  virtual bool FindStraightPath(Vec3 start, Vec3 end, const std::vector<NavPolyRef>& polygons,
                                std::vector<Vec3>& corners, bool& truncated) = 0;
};

}  // namespace sf
