// recast_bridge.js: the web build's Detour, as an Emscripten JavaScript
// library. NavDetourWeb.cpp calls these functions; they build and query
// meshes with the page's Recast module (npm's @recast-navigation core and
// generators), which web/recast-loader.js has loaded into
// Module.spinfallRecast before the game's main runs. Meshes live on the
// Recast side and are known to the game by a handle; points cross as floats
// on the game's heap, polygon references as doubles (they are 32-bit
// unsigned numbers on the Recast side).

mergeInto(LibraryManager.library, {
  $SpinfallNav: {
    meshes: {},  // handle -> {navMesh, query, polygonCount, bounds}
    nextHandle: 1,
    vec: function(ptr) {
      var i = ptr >> 2;
      return {x: HEAPF32[i], y: HEAPF32[i + 1], z: HEAPF32[i + 2]};
    },
    point: function(x, y, z) { return {x: x, y: y, z: z}; },
    store: function(ptr, p) {
      var i = ptr >> 2;
      HEAPF32[i] = p.x;
      HEAPF32[i + 1] = p.y;
      HEAPF32[i + 2] = p.z;
    },
    // Every intermediate the generator kept, handed back to Recast.
    freeIntermediates: function(core, kept) {
      if (!kept) return;
      if (kept.heightfield) core.freeHeightfield(kept.heightfield);
      if (kept.compactHeightfield) core.freeCompactHeightfield(kept.compactHeightfield);
      if (kept.contourSet) core.freeContourSet(kept.contourSet);
      if (kept.polyMesh) core.freePolyMesh(kept.polyMesh);
      if (kept.polyMeshDetail) core.freePolyMeshDetail(kept.polyMeshDetail);
      if (kept.buildContext && kept.buildContext.destroy) kept.buildContext.destroy();
    },
  },

  // Builds a mesh from the plan (see NavDetourWeb.cpp for the order of its numbers). Returns
  // the mesh's handle, or 0 with the reason written to `problem`.
  spinfall_nav_build__deps: ['$SpinfallNav'],
  spinfall_nav_build: function(vertices, vertexCount, triangles, triangleCount, plan, nothingWalkable, problem,
                               problemSize) {
    var fail = function(text) {
      stringToUTF8(text, problem, problemSize);
      return 0;
    };
    var recast = Module['spinfallRecast'];
    if (!recast) return fail('the Recast module of the page is not loaded (see the page\'s log)');
    var core = recast.core;
    var p = HEAPF32.subarray(plan >> 2, (plan >> 2) + 19);
    var config = {
      cs: p[0],
      ch: p[1],
      walkableSlopeAngle: p[2],
      walkableHeight: p[3],
      walkableClimb: p[4],
      walkableRadius: p[5],
      maxEdgeLen: p[6],
      maxSimplificationError: p[7],
      minRegionArea: p[8],    // the generator squares the sides into areas
      mergeRegionArea: p[9],
      maxVertsPerPoly: p[10],
      detailSampleDist: p[11] / p[0],    // the generator takes these in cells ...
      detailSampleMaxError: p[12] / p[1],  // ... and cell heights
      bounds: [[p[13], p[14], p[15]], [p[16], p[17], p[18]]],
      buildBvTree: true,
    };
    var positions = Array.from(HEAPF32.subarray(vertices >> 2, (vertices >> 2) + vertexCount * 3));
    var indices = Array.from(HEAP32.subarray(triangles >> 2, (triangles >> 2) + triangleCount * 3));
    var built;
    try {
      built = recast.generators.generateSoloNavMesh(positions, indices, config, true);
    } catch (e) {
      return fail('the Recast module failed: ' + e);
    }
    var kept = built.intermediates;
    var walkable = kept && kept.polyMesh ? kept.polyMesh.npolys() > 0 : true;
    SpinfallNav.freeIntermediates(core, kept);
    if (!built.success || !walkable) {
      if (built.navMesh) built.navMesh.destroy();
      return fail(walkable ? String(built.error) : UTF8ToString(nothingWalkable));
    }
    var navMesh = built.navMesh;
    var header = navMesh.getTile(0).header();
    var query = new core.NavMeshQuery(navMesh, {maxNodes: 2048});
    var handle = SpinfallNav.nextHandle++;
    SpinfallNav.meshes[handle] = {
      core: core,
      navMesh: navMesh,
      query: query,
      polygonCount: header.polyCount(),
      bounds: [header.bmin(0), header.bmin(1), header.bmin(2), header.bmax(0), header.bmax(1), header.bmax(2)],
    };
    return handle;
  },

  spinfall_nav_free__deps: ['$SpinfallNav'],
  spinfall_nav_free: function(handle) {
    var mesh = SpinfallNav.meshes[handle];
    if (!mesh) return;
    mesh.query.destroy();
    mesh.navMesh.destroy();
    delete SpinfallNav.meshes[handle];
  },

  spinfall_nav_polygon_count__deps: ['$SpinfallNav'],
  spinfall_nav_polygon_count: function(handle) { return SpinfallNav.meshes[handle].polygonCount; },

  // Six floats: the minimum corner, then the maximum.
  spinfall_nav_bounds__deps: ['$SpinfallNav'],
  spinfall_nav_bounds: function(handle, out) {
    HEAPF32.set(SpinfallNav.meshes[handle].bounds, out >> 2);
  },

  // The nearest polygon's reference (0 for none), its nearest point in `out`.
  spinfall_nav_find_nearest_poly__deps: ['$SpinfallNav'],
  spinfall_nav_find_nearest_poly: function(handle, centre, extents, out) {
    var found = SpinfallNav.meshes[handle].query.findNearestPoly(
        SpinfallNav.vec(centre), {halfExtents: SpinfallNav.vec(extents)});
    if (!found.success || found.nearestRef === 0) return 0;
    SpinfallNav.store(out, found.nearestPoint);
    return found.nearestRef;
  },

  // The number of polygons written to `out` (at most `max`), or -1 when the query fails.
  spinfall_nav_query_polygons__deps: ['$SpinfallNav'],
  spinfall_nav_query_polygons: function(handle, centre, extents, out, max) {
    var found = SpinfallNav.meshes[handle].query.queryPolygons(
        SpinfallNav.vec(centre), SpinfallNav.vec(extents), {maxPolys: max});
    if (!found.success) return -1;
    HEAPF64.set(found.polyRefs, out >> 3);
    return found.polyRefs.length;
  },

  spinfall_nav_closest_point_on_poly__deps: ['$SpinfallNav'],
  spinfall_nav_closest_point_on_poly: function(handle, ref, point, out) {
    var found = SpinfallNav.meshes[handle].query.closestPointOnPoly(ref, SpinfallNav.vec(point));
    if (!found.success) return 0;
    SpinfallNav.store(out, found.closestPoint);
    return 1;
  },

  // The corridor's polygons in `out` (at most `max`), their count or -1 when the search fails;
  // `partial` (an int) says whether it stopped short of the end.
  spinfall_nav_find_path__deps: ['$SpinfallNav'],
  spinfall_nav_find_path: function(handle, startRef, endRef, start, end, out, max, partial) {
    var mesh = SpinfallNav.meshes[handle];
    var found = mesh.query.findPath(startRef, endRef, SpinfallNav.vec(start), SpinfallNav.vec(end),
                                    {maxPathPolys: max});
    var polys = found.polys;
    var count = -1;
    if (found.success) {
      count = Math.min(polys.size, max);
      HEAPF64.set(polys.getHeapView().subarray(0, count), out >> 3);
      HEAP32[partial >> 2] = mesh.core.statusDetail(found.status, mesh.core.Detour.DT_PARTIAL_RESULT) ? 1 : 0;
    }
    polys.destroy();
    return count;
  },

  // The corners (three floats each) in `out` (at most `max`), their count or -1 when the query
  // fails; `truncated` (an int) says whether there were more.
  spinfall_nav_find_straight_path__deps: ['$SpinfallNav'],
  spinfall_nav_find_straight_path: function(handle, start, end, polys, polyCount, out, max, truncated) {
    var mesh = SpinfallNav.meshes[handle];
    var corridor = Array.from(HEAPF64.subarray(polys >> 3, (polys >> 3) + polyCount));
    var found = mesh.query.findStraightPath(SpinfallNav.vec(start), SpinfallNav.vec(end), corridor,
                                            {maxStraightPathPoints: max});
    var count = -1;
    if (found.success) {
      count = Math.min(found.straightPathCount, max);
      HEAPF32.set(found.straightPath.getHeapView().subarray(0, count * 3), out >> 2);
      HEAP32[truncated >> 2] =
          mesh.core.statusDetail(found.status, mesh.core.Detour.DT_BUFFER_TOO_SMALL) ? 1 : 0;
    }
    found.straightPath.destroy();
    found.straightPathFlags.destroy();
    found.straightPathRefs.destroy();
    return count;
  },
});
