// NavBuildSettings: how a navigation mesh is voxelised and who walks on it,
// all in the unit space of the source (a disc of radius 0.5 for an arena).
// The defaults suit that disc with a spinner of radius 0.015 and holes of
// 0.05 to 0.15 in radius: cells half the agent's radius wide (about 133 cells
// across the arena), so the rims of holes and of the platform are followed to
// within about a cell (0.0075) and the mesh stays one agent radius plus a
// cell or two away from every drop (0.02 to 0.035 in all), which the snap
// radius covers. A finer cell follows the rims more closely but costs about
// twice the build time and more polygons, so slower path queries.
#pragma once

namespace sf {

struct NavBuildSettings {
  /// Width and depth of one voxel. Smaller is more exact and slower to build.
  float cellSize = 0.0075f;
  /// Height of one voxel.
  float cellHeight = 0.0025f;
  /// The mesh is shrunk by this much away from every edge and drop.
  float agentRadius = 0.015f;
  /// Free height an agent needs above the surface.
  float agentHeight = 0.04f;
  /// Highest step an agent may climb between two walkable cells.
  float agentMaxClimb = 0.01f;
  /// Steepest walkable slope, in degrees.
  float agentMaxSlope = 45.0f;
  /// How far from the mesh, horizontally, a point may be and still count as on it (path starts
  /// and ends, the agent's on-mesh test). Covers the eroded band along the rims.
  float snapRadius = 0.04f;
  /// How far above or below the surface a point may be and still count as on it (a body's
  /// centre sits above the surface it rests on).
  float snapHeight = 0.25f;
};

}  // namespace sf
