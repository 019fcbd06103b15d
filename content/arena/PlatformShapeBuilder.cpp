/*
 * Turns a design into a finished shape in one pass. The mesher runs first, and the outline and
 * holes it returns, not the design's own, feed the point placement, border ring and hole
 * colliders, so these match the top, bottom and wall meshes. A runtime error from any step leaves
 * with the shape's key in front.
 */
#include "content/arena/PlatformShapeBuilder.h"

#include <stdexcept>

#include "content/arena/ConvexPieces.h"
#include "content/arena/DelaunayMesher.h"
#include "content/arena/PlatformMeshes.h"
#include "content/arena/WalkableTop.h"

namespace sf {

namespace {

PlatformShape Build(const ShapeDesign& design) {
  MeshedRegion region = DelaunayMesher(kTopMeshSpacing).Mesh(design.outline, design.holes);

  PlatformShape shape;
  shape.name = design.name;
  shape.key = design.key;
  shape.outline = region.outline;
  shape.holes = region.holes;
  shape.top = MakeTopMesh(region);
  shape.bottom = MakeBottomMesh(region);
  shape.side = MakeWallMesh(region);

  // Measures the meshed outline and must outlive the placer, which keeps a reference to it.
  WalkableTop top(shape.outline, shape.holes);
  PlacedPoints points = PointPlacer(top).Place(design.points);
  shape.spawnPoints = std::move(points.spawnPoints);
  shape.wanderPoints = std::move(points.wanderPoints);
  shape.hurdlePoints = std::move(points.hurdlePoints);
  shape.envItemPoints = std::move(points.envItemPoints);

  // One ring radius for the whole rim: inside its nearest point, so the
  // trigger is met before the edge everywhere.
  shape.borderRadius = top.DistanceToRim({0, 0}) - kBorderInset;

  for (const Polygon& hole : shape.holes) {
    HoleCollider collider;
    // However many convex pieces a hole splits into, they stay together in one collider.
    for (Polygon& piece : ConvexPieces(hole)) collider.pieces.push_back({std::move(piece)});
    shape.holeColliders.push_back(std::move(collider));
  }
  return shape;
}

}  // namespace

PlatformShape BuildPlatformShape(const ShapeDesign& design) {
  try {
    return Build(design);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error("arena shape \"" + design.key + "\": " + error.what());
  }
}

}  // namespace sf
