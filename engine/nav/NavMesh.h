// NavMesh: the navigation mesh of one arena shape, built once from its
// walkable triangles and never changed afterwards, so any number of agents
// can share it. All queries work in the shape's own unit space (the space
// of the source); agents convert world points into it through the node that
// carries the mesh, which is how the mesh shrinks with its platform without
// being rebuilt.
//
// Points count as on the mesh when a point of the mesh lies within the
// settings' snap radius horizontally and snap height vertically (a spinner's
// centre is above the surface, and the mesh keeps an agent radius away from
// every rim). Queries share one search buffer: call them from one thread at a
// time (the game queries from the main thread only).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavPath.h"

namespace sf {

class NavMesh {
 public:
  /// Builds the mesh of `source`; null (with an error line naming the key) when the source or
  /// the settings are unusable or nothing in it is walkable.
  static std::shared_ptr<const NavMesh> Build(const NavMeshSource& source,
                                              const NavBuildSettings& settings = {});

  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  const std::string& Key() const;
  const NavBuildSettings& Settings() const;
  int PolygonCount() const;

  /// The path from `from` to `to`, both in the mesh's space. Invalid when `from` is not on the
  /// mesh (or either point is not finite); Partial, ending at the reachable point nearest `to`, when `to` is
  /// off the mesh or cannot be reached; otherwise Complete. `out` keeps its storage between calls.
  void FindPath(Vec3 from, Vec3 to, NavPath& out) const;
  /// True when the mesh passes within `tolerance` of `point` horizontally, and within the snap
  /// height vertically.
  bool IsOnMesh(Vec3 point, float tolerance) const;
  /// The point of the mesh nearest `point`, wherever `point` is (`point` itself if not finite).
  Vec3 ClosestPoint(Vec3 point) const;

 private:
  class Detail;
  explicit NavMesh(std::unique_ptr<Detail> detail);
  std::unique_ptr<Detail> detail_;
};

}  // namespace sf
