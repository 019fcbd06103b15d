/*
 * Turns a source into the bytes of one Detour tile by running Recast's stages in order, each
 * feeding the next: plan to config, triangles to voxels, voxels to regions, regions to polygons,
 * polygons to tile. The first stage that fails writes `problem` and the rest are skipped, so an
 * empty tile comes with a reason. The Recast objects in between sit in owning pointers, which lets
 * a stage return early without leaking them.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <memory>

#include "engine/nav/NavBuildPlan.h"

namespace sf {
namespace {

// Detour's default query filter passes only polygons with at least one flag bit set, so a polygon
// left at 0 would be invisible to such queries.
constexpr unsigned short kWalkableFlag = 1;

// Recast objects must go back through their own rcFree functions, not `delete`. With the function
// as a template argument the deleter holds no state.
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

rcConfig MakeConfig(const NavBuildPlan& plan) {
  rcConfig cfg{};
  cfg.cs = plan.cellSize;
  cfg.ch = plan.cellHeight;
  cfg.walkableSlopeAngle = plan.walkableSlope;
  cfg.walkableHeight = plan.walkableHeight;
  cfg.walkableClimb = plan.walkableClimb;
  cfg.walkableRadius = plan.walkableRadius;
  cfg.maxEdgeLen = plan.maxEdgeLength;
  cfg.maxSimplificationError = plan.maxEdgeError;
  // The plan gives region limits as the side of a square in cells, while Recast wants a cell
  // count: a side of 8 becomes 64 cells.
  cfg.minRegionArea = plan.minRegionSide * plan.minRegionSide;
  cfg.mergeRegionArea = plan.mergeRegionSide * plan.mergeRegionSide;
  cfg.maxVertsPerPoly = plan.vertsPerPolygon;
  cfg.detailSampleDist = plan.detailSampleDist;
  cfg.detailSampleMaxError = plan.detailSampleError;
  const float bmin[3] = {plan.boundsMin.x, plan.boundsMin.y, plan.boundsMin.z};
  const float bmax[3] = {plan.boundsMax.x, plan.boundsMax.y, plan.boundsMax.z};
  rcVcopy(cfg.bmin, bmin);
  rcVcopy(cfg.bmax, bmax);
  // Must come after the bounds and cell size, since the grid is the horizontal bounds divided by
  // the cell size: 2 units at 0.05 per cell give 40 cells.
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  return cfg;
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
  // Recast's marking writes only the triangles within the slope limit, so the others keep this
  // null area and are voxelised as unwalkable.
  std::vector<unsigned char> areas(size_t(triCount), RC_NULL_AREA);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), vertexCount, tris.data(), triCount,
                          areas.data());
  if (!rcRasterizeTriangles(&ctx, verts.data(), vertexCount, tris.data(), areas.data(), triCount, *solid,
                            cfg.walkableClimb)) {
    problem = "the triangles could not be voxelised";
    return nullptr;
  }
  // The order matters: the first filter can turn low obstacles walkable again, so it has to run
  // before the two that remove ledges and spans with too little headroom.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  CompactPtr open(rcAllocCompactHeightfield());
  if (!open || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *open)) {
    problem = "out of memory for the walkable cells";
    return nullptr;
  }
  // The compact field holds its own copy of the open space, so the voxel grid can be freed before
  // the later stages allocate.
  solid.reset();
  // Erosion comes first so that regions form only where the agent's centre may stand, and the
  // region split reads the distance field built just before it. The border size is 0 because the
  // whole mesh is a single tile.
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
  // A surface narrower than the agent can be eroded away entirely; every step then succeeds but
  // leaves no outlines, so this case gets its own message.
  if (outlines->nconts == 0) {
    problem = kNavNothingWalkable;
    return false;
  }
  if (!rcBuildPolyMesh(&ctx, *outlines, cfg.maxVertsPerPoly, polys) ||
      !rcBuildPolyMeshDetail(&ctx, polys, open, cfg.detailSampleDist, cfg.detailSampleMaxError, detail)) {
    problem = "the regions could not be cut into polygons";
    return false;
  }
  if (polys.npolys == 0) {
    problem = kNavNothingWalkable;
    return false;
  }
  // Recast allocates the flags but leaves filling them to the caller.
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
  // These are in the source's units, unlike the config's fields of the same names, which count
  // cells.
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
  // Detour allocated the block, so dtFree must release it; the copy gives the caller ordinary
  // vector storage.
  std::vector<unsigned char> tile(data, data + size);
  dtFree(data);
  return tile;
}

}  // namespace

std::vector<unsigned char> NavMeshBuilder::BuildTile(const NavMeshSource& source,
                                                     const NavBuildSettings& settings, std::string& problem) {
  rcContext ctx(false);  // no timers or log: failures are reported through `problem`
  const NavBuildPlan plan = NavBuildPlan::Make(source, settings);
  const rcConfig cfg = MakeConfig(plan);

  CompactPtr open = BuildRegions(ctx, cfg, plan.vertices, plan.triangles, problem);
  if (!open) return {};
  PolyMeshPtr polys(rcAllocPolyMesh());
  DetailPtr detail(rcAllocPolyMeshDetail());
  if (!polys || !detail) {
    problem = "out of memory for the polygons";
    return {};
  }
  // `open` has to stay alive through this call because the height detail is sampled from it.
  if (!BuildPolygons(ctx, cfg, *open, *polys, *detail, problem)) return {};
  return MakeTile(cfg, settings, *polys, *detail, problem);
}

}  // namespace sf
