#include "engine/nav/NavMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/nav/NavBuildCheck.h"
#include "engine/nav/NavMeshBuilder.h"

namespace sf {
namespace {

constexpr int kSearchNodes = 2048;  // enough to cross any arena of a few hundred polygons
constexpr int kMaxPathPolygons = 256;
constexpr int kMaxCorners = 256;

using Point = std::array<float, 3>;

Point ToPoint(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 ToVec3(const float* p) { return {p[0], p[1], p[2]}; }
bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

/// The Detour side of a mesh: the tile data, the mesh made of it and the query that searches it.
class NavMesh::Detail {
 public:
  Detail(std::string key, const NavBuildSettings& settings, std::vector<unsigned char> tile)
      : key_(std::move(key)), settings_(settings), tile_(std::move(tile)) {}

  bool Init(std::string& problem) {
    // The mesh patches links into the tile data in place and never frees it: tile_ owns it.
    if (dtStatusFailed(mesh_.init(tile_.data(), static_cast<int>(tile_.size()), 0))) {
      problem = "the tile was rejected by the mesh";
      return false;
    }
    if (dtStatusFailed(query_.init(&mesh_, kSearchNodes))) {
      problem = "out of memory for the path search";
      return false;
    }
    const dtMeshHeader* header = static_cast<const dtNavMesh&>(mesh_).getTile(0)->header;
    boundsMin_ = ToVec3(header->bmin);
    boundsMax_ = ToVec3(header->bmax);
    polygonCount_ = header->polyCount;
    return true;
  }

  const std::string& Key() const { return key_; }
  const NavBuildSettings& Settings() const { return settings_; }
  int PolygonCount() const { return polygonCount_; }

  /// The polygon under or beside `p` within `radius` horizontally and the snap height
  /// vertically, and the point of it nearest `p`; 0 when there is none.
  dtPolyRef Snap(Vec3 p, float radius, Vec3& onMesh) {
    if (!IsFinite(p) || !std::isfinite(radius)) return 0;
    // A radius wider than the mesh asks no more than the nearest point does; the search box of
    // such a radius would cover tiles far beyond the mesh.
    if (radius > Span()) {
      Vec3 found;
      const dtPolyRef nearest = Nearest(p, found);
      const dtPolyRef ref = WithinSnap(p, radius, nearest, found);
      if (ref != 0) onMesh = found;
      return ref;
    }
    const Point centre = ToPoint(p);
    const float extents[3] = {radius, settings_.snapHeight, radius};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(query_.findNearestPoly(centre.data(), extents, &filter_, &ref, nearest)) || ref == 0)
      return 0;
    const Vec3 found = ToVec3(nearest);
    if (!WithinSnap(p, radius, ref, found)) return 0;
    onMesh = found;
    return ref;
  }

  /// `ref` when its point `found` lies within `radius` of `p` horizontally and the snap height
  /// vertically; 0 otherwise.
  dtPolyRef WithinSnap(Vec3 p, float radius, dtPolyRef ref, Vec3 found) const {
    if (ref == 0) return 0;
    const float dx = found.x - p.x, dy = found.y - p.y, dz = found.z - p.z;
    constexpr float kSlack = 1e-6f;
    if (dx * dx + dz * dz > radius * radius + kSlack || std::fabs(dy) > settings_.snapHeight + kSlack)
      return 0;
    return ref;
  }

  /// The polygon nearest `p` anywhere on the mesh, and its point nearest `p`.
  dtPolyRef Nearest(Vec3 p, Vec3& onMesh) {
    if (!IsFinite(p)) return 0;
    const Vec3 mid = (boundsMin_ + boundsMax_) * 0.5f;
    const Vec3 half = (boundsMax_ - boundsMin_) * 0.5f;
    const Vec3 offset = p - mid;
    if (std::fabs(offset.x) <= half.x + Span() && std::fabs(offset.y) <= half.y + Span() &&
        std::fabs(offset.z) <= half.z + Span()) {
      // Near the mesh: a box around `p` large enough to hold the whole mesh.
      const float extents[3] = {std::fabs(offset.x) + half.x + 1, std::fabs(offset.y) + half.y + 1,
                                std::fabs(offset.z) + half.z + 1};
      const Point centre = ToPoint(p);
      dtPolyRef ref = 0;
      float nearest[3];
      if (dtStatusFailed(query_.findNearestPoly(centre.data(), extents, &filter_, &ref, nearest)) || ref == 0)
        return 0;
      onMesh = ToVec3(nearest);
      return ref;
    }
    return NearestFromAfar(p, mid, half, onMesh);
  }

  /// Nearest for a point far from the mesh: the search box is the mesh's own bounds, so the
  /// query visits the mesh's tiles and no others, and every polygon in it is measured from `p`.
  dtPolyRef NearestFromAfar(Vec3 p, Vec3 mid, Vec3 half, Vec3& onMesh) {
    const Point centre = ToPoint(mid);
    const float extents[3] = {half.x + 1, half.y + 1, half.z + 1};
    candidates_.resize(static_cast<size_t>(std::max(polygonCount_, 1)));
    int count = 0;
    if (dtStatusFailed(query_.queryPolygons(centre.data(), extents, &filter_, candidates_.data(), &count,
                                            static_cast<int>(candidates_.size()))))
      return 0;
    const Point from = ToPoint(p);
    dtPolyRef best = 0;
    double bestDistance = 0;
    for (int i = 0; i < count; ++i) {
      float closest[3];
      if (dtStatusFailed(query_.closestPointOnPoly(candidates_[size_t(i)], from.data(), closest, nullptr)))
        continue;
      const Vec3 point = ToVec3(closest);
      // In double: from afar, the squared distances differ far below a float's precision.
      const double dx = double(point.x) - p.x, dy = double(point.y) - p.y, dz = double(point.z) - p.z;
      const double distance = dx * dx + dy * dy + dz * dz;
      if (best == 0 || distance < bestDistance) {
        best = candidates_[size_t(i)];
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
    const dtPolyRef startRef = Snap(from, settings_.snapRadius, start);
    if (startRef == 0) return;
    dtPolyRef endRef = Snap(to, settings_.snapRadius, end);
    const bool endOnMesh = endRef != 0;
    if (!endOnMesh) endRef = Nearest(to, end);
    if (endRef == 0) return;  // `to` is not a point at all

    const Point startPoint = ToPoint(start);
    const Point endPoint = ToPoint(end);
    dtPolyRef polygons[kMaxPathPolygons];
    int polygonCount = 0;
    const dtStatus searched = query_.findPath(startRef, endRef, startPoint.data(), endPoint.data(), &filter_,
                                              polygons, &polygonCount, kMaxPathPolygons);
    if (dtStatusFailed(searched) || polygonCount == 0) return;
    // Short of the end, the search stops at the reachable polygon nearest it, and the corners
    // end at the point of that polygon's rim nearest the end.
    const bool reached = polygons[polygonCount - 1] == endRef && !dtStatusDetail(searched, DT_PARTIAL_RESULT);

    float corners[kMaxCorners * 3];
    int cornerCount = 0;
    const dtStatus straightened =
        query_.findStraightPath(startPoint.data(), endPoint.data(), polygons, polygonCount, corners, nullptr,
                                nullptr, &cornerCount, kMaxCorners);
    if (dtStatusFailed(straightened) || cornerCount == 0) return;
    const bool truncated = dtStatusDetail(straightened, DT_BUFFER_TOO_SMALL);
    out.corners.reserve(size_t(cornerCount) + 1);
    for (int i = 0; i < cornerCount; ++i) out.corners.push_back(ToVec3(corners + 3 * i));
    // A path that ends where it starts still lists both ends.
    if (out.corners.size() == 1) out.corners.push_back(out.corners.front());
    out.status = endOnMesh && reached && !truncated ? NavPathStatus::Complete : NavPathStatus::Partial;
  }

 private:
  std::string key_;
  NavBuildSettings settings_;
  std::vector<unsigned char> tile_;  // declared before the mesh, which refers to it until it goes
  dtNavMesh mesh_;
  dtNavMeshQuery query_;
  dtQueryFilter filter_;  // every walkable polygon, all at the same cost
  Vec3 boundsMin_, boundsMax_;
  int polygonCount_ = 0;
  std::vector<dtPolyRef> candidates_;  // the far-away nearest query's polygons, kept between calls
};

std::shared_ptr<const NavMesh> NavMesh::Build(const NavMeshSource& source, const NavBuildSettings& settings) {
  const auto started = std::chrono::steady_clock::now();
  std::string problem = NavBuildCheck::FindProblem(source, settings);
  std::unique_ptr<Detail> detail;
  if (problem.empty()) {
    std::vector<unsigned char> tile = NavMeshBuilder::BuildTile(source, settings, problem);
    if (problem.empty()) {
      detail = std::make_unique<Detail>(source.key, settings, std::move(tile));
      detail->Init(problem);
    }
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
