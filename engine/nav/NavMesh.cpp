#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/nav/NavBuildCheck.h"
#include "engine/nav/NavDetour.h"

namespace sf {
namespace {

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

/// The rules of a mesh's queries, over the Detour queries of its backend.
class NavMesh::Detail {
 public:
  Detail(std::string key, const NavBuildSettings& settings, std::unique_ptr<NavDetour> detour)
      : key_(std::move(key)),
        settings_(settings),
        detour_(std::move(detour)),
        boundsMin_(detour_->BoundsMin()),
        boundsMax_(detour_->BoundsMax()),
        polygonCount_(detour_->PolygonCount()) {}

  const std::string& Key() const { return key_; }
  const NavBuildSettings& Settings() const { return settings_; }
  int PolygonCount() const { return polygonCount_; }

  /// The polygon under or beside `p` within `radius` horizontally and the snap height
  /// vertically, and the point of it nearest `p`; 0 when there is none.
  NavPolyRef Snap(Vec3 p, float radius, Vec3& onMesh) {
    if (!IsFinite(p) || !std::isfinite(radius)) return 0;
    // A radius wider than the mesh asks no more than the nearest point does; the search box of
    // such a radius would cover tiles far beyond the mesh.
    if (radius > Span()) {
      Vec3 found;
      const NavPolyRef nearest = Nearest(p, found);
      const NavPolyRef ref = WithinSnap(p, radius, nearest, found);
      if (ref != 0) onMesh = found;
      return ref;
    }
    Vec3 found;
    const NavPolyRef ref = detour_->FindNearestPoly(p, {radius, settings_.snapHeight, radius}, found);
    if (!WithinSnap(p, radius, ref, found)) return 0;
    onMesh = found;
    return ref;
  }

  /// `ref` when its point `found` lies within `radius` of `p` horizontally and the snap height
  /// vertically; 0 otherwise.
  NavPolyRef WithinSnap(Vec3 p, float radius, NavPolyRef ref, Vec3 found) const {
    if (ref == 0) return 0;
    const float dx = found.x - p.x, dy = found.y - p.y, dz = found.z - p.z;
    constexpr float kSlack = 1e-6f;
    if (dx * dx + dz * dz > radius * radius + kSlack || std::fabs(dy) > settings_.snapHeight + kSlack)
      return 0;
    return ref;
  }

  /// The polygon nearest `p` anywhere on the mesh, and its point nearest `p`.
  NavPolyRef Nearest(Vec3 p, Vec3& onMesh) {
    if (!IsFinite(p)) return 0;
    const Vec3 mid = (boundsMin_ + boundsMax_) * 0.5f;
    const Vec3 half = (boundsMax_ - boundsMin_) * 0.5f;
    const Vec3 offset = p - mid;
    if (std::fabs(offset.x) <= half.x + Span() && std::fabs(offset.y) <= half.y + Span() &&
        std::fabs(offset.z) <= half.z + Span()) {
      // Near the mesh: a box around `p` large enough to hold the whole mesh.
      const Vec3 extents{std::fabs(offset.x) + half.x + 1, std::fabs(offset.y) + half.y + 1,
                         std::fabs(offset.z) + half.z + 1};
      return detour_->FindNearestPoly(p, extents, onMesh);
    }
    return NearestFromAfar(p, mid, half, onMesh);
  }

  /// Nearest for a point far from the mesh: the search box is the mesh's own bounds, so the
  /// query visits the mesh's tiles and no others, and every polygon in it is measured from `p`.
  NavPolyRef NearestFromAfar(Vec3 p, Vec3 mid, Vec3 half, Vec3& onMesh) {
    if (!detour_->QueryPolygons(mid, half + Vec3{1, 1, 1}, candidates_)) return 0;
    NavPolyRef best = 0;
    double bestDistance = 0;
    for (NavPolyRef candidate : candidates_) {
      Vec3 point;
      if (!detour_->ClosestPointOnPoly(candidate, p, point)) continue;
      // In double: from afar, the squared distances differ far below a float's precision.
      const double dx = double(point.x) - p.x, dy = double(point.y) - p.y, dz = double(point.z) - p.z;
      const double distance = dx * dx + dy * dy + dz * dz;
      if (best == 0 || distance < bestDistance) {
        best = candidate;
        bestDistance = distance;
        onMesh = point;
      }
    }
    return best;
  }

  /// The largest extent of the mesh's bounds, plus a metre.
  float Span() const {
    const Vec3 size = boundsMax_ - boundsMin_;
    return std::max({size.x, size.y, size.z}) + 1;
  }

  void FindPath(Vec3 from, Vec3 to, NavPath& out) {
    out.Clear();
    Vec3 start, end;
    const NavPolyRef startRef = Snap(from, settings_.snapRadius, start);
    if (startRef == 0) return;
    NavPolyRef endRef = Snap(to, settings_.snapRadius, end);
    const bool endOnMesh = endRef != 0;
    if (!endOnMesh) endRef = Nearest(to, end);
    if (endRef == 0) return;  // `to` is not a point at all

    bool partial = false;
    if (!detour_->FindPath(startRef, endRef, start, end, corridor_, partial) || corridor_.empty()) return;
    // Short of the end, the search stops at the reachable polygon nearest it, and the corners
    // end at the point of that polygon's rim nearest the end.
    const bool reached = corridor_.back() == endRef && !partial;

    bool truncated = false;
    if (!detour_->FindStraightPath(start, end, corridor_, out.corners, truncated) || out.corners.empty()) {
      out.Clear();
      return;
    }
    // A path that ends where it starts still lists both ends.
    if (out.corners.size() == 1) out.corners.push_back(out.corners.front());
    out.status = endOnMesh && reached && !truncated ? NavPathStatus::Complete : NavPathStatus::Partial;
  }

 private:
  std::string key_;
  NavBuildSettings settings_;
  std::unique_ptr<NavDetour> detour_;
  Vec3 boundsMin_, boundsMax_;
  int polygonCount_ = 0;
  std::vector<NavPolyRef> candidates_;  // the far-away nearest query's polygons, kept between calls
  std::vector<NavPolyRef> corridor_;    // a path's polygons, kept between calls
};

std::shared_ptr<const NavMesh> NavMesh::Build(const NavMeshSource& source, const NavBuildSettings& settings) {
  const auto started = std::chrono::steady_clock::now();
  std::string problem = NavBuildCheck::FindProblem(source, settings);
  std::unique_ptr<Detail> detail;
  if (problem.empty()) {
    if (std::unique_ptr<NavDetour> detour = NavDetour::Build(source, settings, problem))
      detail = std::make_unique<Detail>(source.key, settings, std::move(detour));
    else if (problem.empty())
      problem = "the navigation backend gave no mesh";
  }
  if (!problem.empty()) {
    Log::Errorf("nav: cannot build the mesh of '{}': {}", source.key, problem);
    return nullptr;
  }
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
  Log::Debugf("nav: built the mesh of '{}': {} polygons in {:.2f} ms", source.key, detail->PolygonCount(),
              took.count());
  return std::shared_ptr<const NavMesh>(new NavMesh(std::move(detail)));
}

NavMesh::NavMesh(std::unique_ptr<Detail> detail) : detail_(std::move(detail)) {}
NavMesh::~NavMesh() = default;

const std::string& NavMesh::Key() const { return detail_->Key(); }
const NavBuildSettings& NavMesh::Settings() const { return detail_->Settings(); }
int NavMesh::PolygonCount() const { return detail_->PolygonCount(); }

void NavMesh::FindPath(Vec3 from, Vec3 to, NavPath& out) const { detail_->FindPath(from, to, out); }

bool NavMesh::IsOnMesh(Vec3 point, float tolerance) const {
  Vec3 onMesh;
  return detail_->Snap(point, std::fmax(tolerance, 0.0f), onMesh) != 0;
}

Vec3 NavMesh::ClosestPoint(Vec3 point) const {
  Vec3 onMesh = point;
  detail_->Nearest(point, onMesh);
  return onMesh;
}

}  // namespace sf
