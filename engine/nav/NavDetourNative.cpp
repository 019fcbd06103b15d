// The native NavDetour: Debian's Detour over the tile NavMeshBuilder makes.
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <array>

#include "engine/nav/NavDetour.h"
#include "engine/nav/NavMeshBuilder.h"

namespace sf {
namespace {

using Point = std::array<float, 3>;

Point ToPoint(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 ToVec3(const float* p) { return {p[0], p[1], p[2]}; }

// Answers the queries over a single tile that it owns. Init must succeed before any query is made,
// as it loads the tile and ties the search to the mesh. Queries share the search state in query_,
// and two of them also share refs_, so one object must not serve two threads at once.
class NativeDetour final : public NavDetour {
 public:
  explicit NativeDetour(std::vector<unsigned char> tile) : tile_(std::move(tile)) {}

  bool Init(std::string& problem) {
    // The mesh patches links into the tile data in place and never frees it: tile_ owns it.
    if (dtStatusFailed(mesh_.init(tile_.data(), static_cast<int>(tile_.size()), 0))) {
      problem = "the tile was rejected by the mesh";
      return false;
    }
    // The query keeps a pointer to mesh_, so this object must stay at one address; Build creates
    // it directly on the heap.
    if (dtStatusFailed(query_.init(&mesh_, kSearchNodes))) {
      problem = "out of memory for the path search";
      return false;
    }
    // Detour's non-const getTile is private, so the cast selects the public const overload. Tile 0
    // is the only tile in a mesh set up from a single tile.
    const dtMeshHeader* header = static_cast<const dtNavMesh&>(mesh_).getTile(0)->header;
    boundsMin_ = ToVec3(header->bmin);
    boundsMax_ = ToVec3(header->bmax);
    polygonCount_ = header->polyCount;
    return true;
  }

  Vec3 BoundsMin() const override { return boundsMin_; }
  Vec3 BoundsMax() const override { return boundsMax_; }
  int PolygonCount() const override { return polygonCount_; }

  NavPolyRef FindNearestPoly(Vec3 centre, Vec3 extents, Vec3& nearest) override {
    const Point c = ToPoint(centre), e = ToPoint(extents);
    dtPolyRef ref = 0;
    float found[3];
    // Detour reports success with a zero ref when the box holds no polygon, so both cases are
    // tested; nearest is then left untouched.
    if (dtStatusFailed(query_.findNearestPoly(c.data(), e.data(), &filter_, &ref, found)) || ref == 0)
      return 0;
    nearest = ToVec3(found);
    return ref;
  }

  bool QueryPolygons(Vec3 centre, Vec3 extents, std::vector<NavPolyRef>& out) override {
    const Point c = ToPoint(centre), e = ToPoint(extents);
    // One slot per polygon means the result cannot be cut short; the minimum of 1 keeps the buffer
    // from being empty.
    refs_.resize(static_cast<size_t>(std::max(polygonCount_, 1)));
    int count = 0;
    if (dtStatusFailed(query_.queryPolygons(c.data(), e.data(), &filter_, refs_.data(), &count,
                                            static_cast<int>(refs_.size()))))
      return false;
    // Copied element by element, because dtPolyRef may be narrower than the 64-bit NavPolyRef.
    out.assign(refs_.begin(), refs_.begin() + count);
    return true;
  }

  bool ClosestPointOnPoly(NavPolyRef ref, Vec3 point, Vec3& closest) override {
    const Point p = ToPoint(point);
    float found[3];
    if (dtStatusFailed(query_.closestPointOnPoly(static_cast<dtPolyRef>(ref), p.data(), found, nullptr)))
      return false;
    closest = ToVec3(found);
    return true;
  }

  bool FindPath(NavPolyRef startRef, NavPolyRef endRef, Vec3 start, Vec3 end,
                std::vector<NavPolyRef>& polygons, bool& partial) override {
    const Point s = ToPoint(start), e = ToPoint(end);
    dtPolyRef found[kMaxPathPolygons];
    int count = 0;
    const dtStatus status = query_.findPath(static_cast<dtPolyRef>(startRef), static_cast<dtPolyRef>(endRef),
                                            s.data(), e.data(), &filter_, found, &count, kMaxPathPolygons);
    if (dtStatusFailed(status)) return false;
    polygons.assign(found, found + count);
    // An end that cannot be reached is still a success for Detour: the path leads to the polygon
    // it found closest to the end, and only this detail bit tells the two apart.
    partial = dtStatusDetail(status, DT_PARTIAL_RESULT);
    return true;
  }

  bool FindStraightPath(Vec3 start, Vec3 end, const std::vector<NavPolyRef>& polygons,
                        std::vector<Vec3>& corners, bool& truncated) override {
    const Point s = ToPoint(start), e = ToPoint(end);
    // Detour needs the list in its own ref type, so it is converted into the reused buffer,
    // overwriting what the last query left there.
    refs_.assign(polygons.begin(), polygons.end());
    float points[kMaxCorners * 3];
    int count = 0;
    const dtStatus status =
        query_.findStraightPath(s.data(), e.data(), refs_.data(), static_cast<int>(refs_.size()), points,
                                nullptr, nullptr, &count, kMaxCorners);
    if (dtStatusFailed(status)) return false;
    corners.clear();
    // The points lie flat, three floats each: corner 2 starts at points[6].
    for (int i = 0; i < count; ++i) corners.push_back(ToVec3(points + 3 * i));
    truncated = dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
    return true;
  }

 private:
  std::vector<unsigned char> tile_;  // declared before the mesh, which refers to it until it goes
  dtNavMesh mesh_;
  dtNavMeshQuery query_;
  dtQueryFilter filter_;  // every walkable polygon, all at the same cost
  Vec3 boundsMin_, boundsMax_;
  int polygonCount_ = 0;
  std::vector<dtPolyRef> refs_;  // polygon lists in Detour's own type, kept between calls
};

}  // namespace

std::unique_ptr<NavDetour> NavDetour::Build(const NavMeshSource& source, const NavBuildSettings& settings,
                                            std::string& problem) {
  std::vector<unsigned char> tile = NavMeshBuilder::BuildTile(source, settings, problem);
  // The problem text decides whether the tile was built, not the size of the tile.
  if (!problem.empty()) return nullptr;
  auto detour = std::make_unique<NativeDetour>(std::move(tile));
  // On failure the half-made object is destroyed here together with its tile, and problem already
  // holds the reason from Init.
  if (!detour->Init(problem)) return nullptr;
  return detour;
}

}  // namespace sf
