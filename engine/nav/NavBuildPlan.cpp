#include "engine/nav/NavBuildPlan.h"

#include <algorithm>
#include <cmath>

namespace sf {
namespace {

// Fixed choices of the pipeline, in cells (they scale with the cell size).
constexpr int kMinRegionCells = 8;          // islands smaller than 8 x 8 cells are dropped
constexpr int kMergeRegionCells = 20;       // regions under 20 x 20 cells merge into a neighbour
constexpr float kEdgeMaxErrorCells = 1.3f;  // an outline may stray this far from the voxels
constexpr int kEdgeMaxLengthCells = 20;     // long rim edges are split at this length
constexpr int kVertsPerPolygon = 6;
constexpr float kDetailSampleCells = 6.0f;  // height detail: one sample every 6 cells
constexpr float kDetailErrorCells = 1.0f;   // ... within one cell height

/// Every triangle of the source is meant to be walked on, so each is turned to face up.
std::vector<int> UpwardTriangles(const NavMeshSource& source) {
  std::vector<int> tris = source.indices;
  for (size_t t = 0; t + 2 < tris.size(); t += 3) {
    Vec3 a = source.vertices[size_t(tris[t])];
    Vec3 b = source.vertices[size_t(tris[t + 1])];
    Vec3 c = source.vertices[size_t(tris[t + 2])];
    if (Cross(b - a, c - a).y < 0) std::swap(tris[t + 1], tris[t + 2]);
  }
  return tris;
}

std::vector<float> FlatVertices(const NavMeshSource& source) {
  std::vector<float> out;
  out.reserve(source.vertices.size() * 3);
  for (Vec3 v : source.vertices) out.insert(out.end(), {v.x, v.y, v.z});
  return out;
}

}  // namespace

NavBuildPlan NavBuildPlan::Make(const NavMeshSource& source, const NavBuildSettings& s) {
  NavBuildPlan plan;
  plan.cellSize = s.cellSize;
  plan.cellHeight = s.cellHeight;
  plan.walkableSlope = s.agentMaxSlope;
  plan.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  plan.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
  plan.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  plan.maxEdgeLength = kEdgeMaxLengthCells;
  plan.maxEdgeError = kEdgeMaxErrorCells;
  plan.minRegionSide = kMinRegionCells;
  plan.mergeRegionSide = kMergeRegionCells;
  plan.vertsPerPolygon = kVertsPerPolygon;
  plan.detailSampleDist = kDetailSampleCells * s.cellSize;
  plan.detailSampleError = kDetailErrorCells * s.cellHeight;
  plan.boundsMin = plan.boundsMax = source.vertices.front();
  for (Vec3 v : source.vertices) {
    plan.boundsMin = {std::min(plan.boundsMin.x, v.x), std::min(plan.boundsMin.y, v.y),
                      std::min(plan.boundsMin.z, v.z)};
    plan.boundsMax = {std::max(plan.boundsMax.x, v.x), std::max(plan.boundsMax.y, v.y),
                      std::max(plan.boundsMax.z, v.z)};
  }
  plan.boundsMax.y += s.agentHeight;  // room above the highest point for the free-height test
  plan.vertices = FlatVertices(source);
  plan.triangles = UpwardTriangles(source);
  return plan;
}

}  // namespace sf
