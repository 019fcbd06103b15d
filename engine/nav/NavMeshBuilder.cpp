#include "engine/nav/NavMeshBuilder.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <cmath>
#include <memory>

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
constexpr unsigned short kWalkableFlag = 1;

template <class T, void (*Free)(T*)>
struct RecastDeleter {
  void operator()(T* p) const { Free(p); }
};
using HeightfieldPtr = std::unique_ptr<rcHeightfield, RecastDeleter<rcHeightfield, rcFreeHeightField>>;
using CompactPtr =
    std::unique_ptr<rcCompactHeightfield, RecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContoursPtr = std::unique_ptr<rcContourSet, RecastDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMeshPtr = std::unique_ptr<rcPolyMesh, RecastDeleter<rcPolyMesh, rcFreePolyMesh>>;
using DetailPtr = std::unique_ptr<rcPolyMeshDetail, RecastDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

rcConfig MakeConfig(const NavBuildSettings& s, const float* vertices, int vertexCount) {
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  cfg.maxEdgeLen = kEdgeMaxLengthCells;
  cfg.maxSimplificationError = kEdgeMaxErrorCells;
  cfg.minRegionArea = kMinRegionCells * kMinRegionCells;
  cfg.mergeRegionArea = kMergeRegionCells * kMergeRegionCells;
  cfg.maxVertsPerPoly = kVertsPerPolygon;
  cfg.detailSampleDist = kDetailSampleCells * s.cellSize;
  cfg.detailSampleMaxError = kDetailErrorCells * s.cellHeight;
  rcCalcBounds(vertices, vertexCount, cfg.bmin, cfg.bmax);
  cfg.bmax[1] += s.agentHeight;  // room above the highest point for the free-height test
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  return cfg;
}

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

/// The walkable voxels, eroded by the agent's radius and split into regions.
CompactPtr BuildRegions(rcContext& ctx, const rcConfig& cfg, const std::vector<float>& verts,
                        const std::vector<int>& tris, std::string& problem) {
  const int vertexCount = static_cast<int>(verts.size() / 3);
  const int triCount = static_cast<int>(tris.size() / 3);
  HeightfieldPtr solid(rcAllocHeightfield());
  if (!solid ||
      !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    problem = "out of memory for the voxel grid";
    return nullptr;
  }
  std::vector<unsigned char> areas(size_t(triCount), RC_NULL_AREA);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), vertexCount, tris.data(), triCount,
                          areas.data());
  if (!rcRasterizeTriangles(&ctx, verts.data(), vertexCount, tris.data(), areas.data(), triCount, *solid,
                            cfg.walkableClimb)) {
    problem = "the triangles could not be voxelised";
    return nullptr;
  }
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  CompactPtr open(rcAllocCompactHeightfield());
  if (!open || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *open)) {
    problem = "out of memory for the walkable cells";
    return nullptr;
  }
  solid.reset();
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *open) || !rcBuildDistanceField(&ctx, *open) ||
      !rcBuildRegions(&ctx, *open, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
    problem = "the walkable cells could not be split into regions";
    return nullptr;
  }
  return open;
}

/// Convex polygons over the regions, and their height detail.
bool BuildPolygons(rcContext& ctx, const rcConfig& cfg, rcCompactHeightfield& open, rcPolyMesh& polys,
                   rcPolyMeshDetail& detail, std::string& problem) {
  ContoursPtr outlines(rcAllocContourSet());
  if (!outlines || !rcBuildContours(&ctx, open, cfg.maxSimplificationError, cfg.maxEdgeLen, *outlines)) {
    problem = "the region outlines could not be traced";
    return false;
  }
  if (outlines->nconts == 0) {
    problem = "nothing is walkable for an agent of this size (too steep, too narrow or too low)";
    return false;
  }
  if (!rcBuildPolyMesh(&ctx, *outlines, cfg.maxVertsPerPoly, polys) ||
      !rcBuildPolyMeshDetail(&ctx, polys, open, cfg.detailSampleDist, cfg.detailSampleMaxError, detail)) {
    problem = "the regions could not be cut into polygons";
    return false;
  }
  if (polys.npolys == 0) {
    problem = "nothing is walkable for an agent of this size (too steep, too narrow or too low)";
    return false;
  }
  for (int i = 0; i < polys.npolys; ++i)
    polys.flags[i] = polys.areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
  return true;
}

std::vector<unsigned char> MakeTile(const rcConfig& cfg, const NavBuildSettings& s, const rcPolyMesh& polys,
                                    const rcPolyMeshDetail& detail, std::string& problem) {
  dtNavMeshCreateParams params{};
  params.verts = polys.verts;
  params.vertCount = polys.nverts;
  params.polys = polys.polys;
  params.polyAreas = polys.areas;
  params.polyFlags = polys.flags;
  params.polyCount = polys.npolys;
  params.nvp = polys.nvp;
  params.detailMeshes = detail.meshes;
  params.detailVerts = detail.verts;
  params.detailVertsCount = detail.nverts;
  params.detailTris = detail.tris;
  params.detailTriCount = detail.ntris;
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  rcVcopy(params.bmin, polys.bmin);
  rcVcopy(params.bmax, polys.bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    problem = "the polygons could not be packed into a tile (too many vertices?)";
    return {};
  }
  std::vector<unsigned char> tile(data, data + size);
  dtFree(data);
  return tile;
}

}  // namespace

std::vector<unsigned char> NavMeshBuilder::BuildTile(const NavMeshSource& source,
                                                     const NavBuildSettings& settings, std::string& problem) {
  rcContext ctx(false);  // no timers or log: failures are reported through `problem`
  const std::vector<float> verts = FlatVertices(source);
  const std::vector<int> tris = UpwardTriangles(source);
  const rcConfig cfg = MakeConfig(settings, verts.data(), static_cast<int>(source.vertices.size()));

  CompactPtr open = BuildRegions(ctx, cfg, verts, tris, problem);
  if (!open) return {};
  PolyMeshPtr polys(rcAllocPolyMesh());
  DetailPtr detail(rcAllocPolyMeshDetail());
  if (!polys || !detail) {
    problem = "out of memory for the polygons";
    return {};
  }
  if (!BuildPolygons(ctx, cfg, *open, *polys, *detail, problem)) return {};
  return MakeTile(cfg, settings, *polys, *detail, problem);
}

}  // namespace sf
