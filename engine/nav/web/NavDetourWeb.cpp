// The web build's NavDetour: the Detour of the page's Recast module, reached
// through the JavaScript library recast_bridge.js. The mesh lives on the
// Recast side under a handle; this side keeps the handle and the scratch
// arrays the answers are copied through.
#include <algorithm>
#include <array>

#include "engine/nav/NavBuildPlan.h"
#include "engine/nav/NavDetour.h"

extern "C" {
// C linkage keeps these names unmangled, so the JavaScript library can supply them by name. Counts
// are of points and triangles, not of array elements, and points cross as three floats each.
int spinfall_nav_build(const float* vertices, int vertexCount, const int* triangles, int triangleCount,
                       const float* plan, const char* nothingWalkable, char* problem, int problemSize);
void spinfall_nav_free(int handle);
int spinfall_nav_polygon_count(int handle);
void spinfall_nav_bounds(int handle, float* out);
// References cross as doubles, JavaScript's own number type: a double holds integers exactly up to
// 2^53, where a float would start rounding above 2^24 and could name another polygon.
double spinfall_nav_find_nearest_poly(int handle, const float* centre, const float* extents, float* out);
int spinfall_nav_query_polygons(int handle, const float* centre, const float* extents, double* out, int max);
int spinfall_nav_closest_point_on_poly(int handle, double ref, const float* point, float* out);
int spinfall_nav_find_path(int handle, double startRef, double endRef, const float* start, const float* end,
                           double* out, int max, int* partial);
int spinfall_nav_find_straight_path(int handle, const float* start, const float* end, const double* polygons,
                                    int polygonCount, float* out, int max, int* truncated);
}

namespace sf {
namespace {

using Point = std::array<float, 3>;

Point ToPoint(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 ToVec3(const float* p) { return {p[0], p[1], p[2]}; }

/// The plan's numbers in the order recast_bridge.js reads them.
std::array<float, 19> PlanNumbers(const NavBuildPlan& plan) {
  // Only the position identifies a value on the other side, so any change of order or length must
  // be made in the bridge too. The bounds fill indices 13 to 18, minimum first. The region sides
  // cross as plain lengths, not squared into areas.
  return {plan.cellSize,
          plan.cellHeight,
          plan.walkableSlope,
          float(plan.walkableHeight),
          float(plan.walkableClimb),
          float(plan.walkableRadius),
          float(plan.maxEdgeLength),
          plan.maxEdgeError,
          float(plan.minRegionSide),
          float(plan.mergeRegionSide),
          float(plan.vertsPerPolygon),
          plan.detailSampleDist,
          plan.detailSampleError,
          plan.boundsMin.x,
          plan.boundsMin.y,
          plan.boundsMin.z,
          plan.boundsMax.x,
          plan.boundsMax.y,
          plan.boundsMax.z};
}

// Owns one mesh on the Recast side: the destructor frees the handle, and copying is deleted
// because two owners would free it twice. Bounds and polygon count are fetched once, so their
// getters never cross the bridge.
class WebDetour final : public NavDetour {
 public:
  explicit WebDetour(int handle) : handle_(handle) {
    polygonCount_ = spinfall_nav_polygon_count(handle_);
    float bounds[6];
    spinfall_nav_bounds(handle_, bounds);
    boundsMin_ = ToVec3(bounds);
    boundsMax_ = ToVec3(bounds + 3);
  }
  ~WebDetour() override { spinfall_nav_free(handle_); }
  WebDetour(const WebDetour&) = delete;
  WebDetour& operator=(const WebDetour&) = delete;

  Vec3 BoundsMin() const override { return boundsMin_; }
  Vec3 BoundsMax() const override { return boundsMax_; }
  int PolygonCount() const override { return polygonCount_; }

  NavPolyRef FindNearestPoly(Vec3 centre, Vec3 extents, Vec3& nearest) override {
    const Point c = ToPoint(centre), e = ToPoint(extents);
    float found[3];
    const double ref = spinfall_nav_find_nearest_poly(handle_, c.data(), e.data(), found);
    // With no polygon found, `nearest` is left as it was; NavMesh::ClosestPoint relies on that to
    // give back the point it was asked about.
    if (ref <= 0) return 0;
    nearest = ToVec3(found);
    return static_cast<NavPolyRef>(ref);
  }

  bool QueryPolygons(Vec3 centre, Vec3 extents, std::vector<NavPolyRef>& out) override {
    const Point c = ToPoint(centre), e = ToPoint(extents);
    // A box cannot match more polygons than the mesh has, so a mesh of 40 gets room for 40
    // references; the minimum of 1 keeps the buffer from being empty. Other queries reuse this
    // buffer and size it for themselves, so two must not run at once.
    refs_.resize(static_cast<size_t>(std::max(polygonCount_, 1)));
    const int count = spinfall_nav_query_polygons(handle_, c.data(), e.data(), refs_.data(),
                                                  static_cast<int>(refs_.size()));
    if (count < 0) return false;
    out.assign(refs_.begin(), refs_.begin() + count);
    return true;
  }

  bool ClosestPointOnPoly(NavPolyRef ref, Vec3 point, Vec3& closest) override {
    const Point p = ToPoint(point);
    float found[3];
    if (!spinfall_nav_closest_point_on_poly(handle_, static_cast<double>(ref), p.data(), found)) return false;
    closest = ToVec3(found);
    return true;
  }

  bool FindPath(NavPolyRef startRef, NavPolyRef endRef, Vec3 start, Vec3 end,
                std::vector<NavPolyRef>& polygons, bool& partial) override {
    const Point s = ToPoint(start), e = ToPoint(end);
    refs_.resize(kMaxPathPolygons);
    int stoppedShort = 0;
    const int count =
        spinfall_nav_find_path(handle_, static_cast<double>(startRef), static_cast<double>(endRef), s.data(),
                               e.data(), refs_.data(), kMaxPathPolygons, &stoppedShort);
    // A negative count is a failure, but zero passes as an empty list, so the caller has to check
    // for that itself.
    if (count < 0) return false;
    polygons.assign(refs_.begin(), refs_.begin() + count);
    partial = stoppedShort != 0;
    return true;
  }

  bool FindStraightPath(Vec3 start, Vec3 end, const std::vector<NavPolyRef>& polygons,
                        std::vector<Vec3>& corners, bool& truncated) override {
    const Point s = ToPoint(start), e = ToPoint(end);
    refs_.assign(polygons.begin(), polygons.end());
    // Sized before the call because the bridge writes straight into this storage, three floats per
    // corner: corner 2 occupies floats 6 to 8.
    points_.resize(size_t(kMaxCorners) * 3);
    int cut = 0;
    const int count =
        spinfall_nav_find_straight_path(handle_, s.data(), e.data(), refs_.data(),
                                        static_cast<int>(refs_.size()), points_.data(), kMaxCorners, &cut);
    if (count < 0) return false;
    corners.clear();
    for (int i = 0; i < count; ++i) corners.push_back(ToVec3(points_.data() + 3 * i));
    // Reported rather than treated as failure: the corners that fitted are still usable, and
    // NavMesh marks such a path Partial.
    truncated = cut != 0;
    return true;
  }

 private:
  int handle_;
  Vec3 boundsMin_, boundsMax_;
  int polygonCount_ = 0;
  std::vector<double> refs_;   // polygon references as they cross to the Recast side
  std::vector<float> points_;  // corners as they come back
};

}  // namespace

std::unique_ptr<NavDetour> NavDetour::Build(const NavMeshSource& source, const NavBuildSettings& settings,
                                            std::string& problem) {
  const NavBuildPlan plan = NavBuildPlan::Make(source, settings);
  const std::array<float, 19> numbers = PlanNumbers(plan);
  // Zero-filled, so a buffer the bridge never wrote to reads as an empty string and the general
  // message below is used.
  std::array<char, 256> reason{};
  const int handle =
      spinfall_nav_build(plan.vertices.data(), static_cast<int>(plan.vertices.size() / 3),
                         plan.triangles.data(), static_cast<int>(plan.triangles.size() / 3), numbers.data(),
                         kNavNothingWalkable, reason.data(), int(reason.size()));
  // Handle 0 means no mesh, so a WebDetour is only ever created around a nonzero handle.
  if (handle == 0) {
    problem = reason[0] != 0 ? reason.data() : "the Recast module gave no mesh";
    return nullptr;
  }
  return std::make_unique<WebDetour>(handle);
}

}  // namespace sf
