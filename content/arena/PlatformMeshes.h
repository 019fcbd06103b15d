// PlatformMeshes: turns a meshed top region into the three meshes of the
// platform solid — the top at z = 0, the bottom at z = -1 and the walls of the
// rim and of every hole between them. Together they close the solid: every
// edge is shared by exactly two triangles that run it in opposite directions.
// Winding and normals follow the conventions of PlatformShape.h.
#pragma once

#include <vector>

#include "content/arena/DelaunayMesher.h"
#include "content/arena/PlatformShape.h"

namespace sf {

PlatformMesh MakeTopMesh(const MeshedRegion& region);
PlatformMesh MakeBottomMesh(const MeshedRegion& region);
/// Walls of the region's rim (facing away from the platform) and of its holes
/// (facing into each hole); normals are smoothed across gentle bends only.
PlatformMesh MakeWallMesh(const MeshedRegion& region);

}  // namespace sf
