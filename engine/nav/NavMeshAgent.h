// NavMeshAgent: the planning half of a bot's navigation. It never moves its
// node (a rigid body does); it answers "how do I get there from here" on a
// navigation mesh laid over a surface node, and keeps the bookkeeping a
// planner needs: a current path, a stopped flag and a simulated position.
//
// The surface node's LOCAL space is the mesh's space. The node is a child of
// the shrinking platform, so every query converts through its current world
// transform and the mesh shrinks, moves and turns with the platform without
// being rebuilt.
//
// Simulated position: it is the node's world position, read when asked,
// unless SetNextPosition gave another point since the agent's last
// LateUpdate. So a point set during a frame holds for the rest of that frame
// (Update, fixed steps), and from the next frame the agent follows its node
// again. Enabling or disabling the agent also drops a point that was set.
//
// A disabled agent (or one on an inactive node) is not on the mesh and plans
// nothing: CalculatePath answers false with an invalid path.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavPath.h"

namespace sf {

class NavMeshAgent : public Behaviour {
 public:
  // Settings, in world units. The mesh already keeps the agent's size away from rims (it was
  // built for it); these describe the agent to whoever plans with it.
  float radius = 0.45f;
  float height = 0.5f;
  float speed = 5.0f;
  /// The meshes have no off-mesh links, so there is nothing to traverse either way.
  bool autoTraverseOffMeshLink = false;
  /// False: the agent never moves its node. True: SetNextPosition also moves the node there.
  bool updatePosition = false;

  /// Plans on `mesh`, whose space is the local space of `space`. Null for either stops planning.
  void SetSurface(Node* space, std::shared_ptr<const NavMesh> mesh);
  /// The surface node, or null when none was set or it was destroyed.
  Node* Space() const { return space_.Get(); }
  const std::shared_ptr<const NavMesh>& Mesh() const { return mesh_; }

  /// The simulated position is on the mesh (within the mesh's snap distances). False when the
  /// agent is disabled or has no surface.
  bool IsOnNavMesh() const;
  /// The path from the simulated position to `worldTarget`, corners in world space. False (and
  /// an invalid path) when the agent is disabled, has no surface or stands off the mesh.
  bool CalculatePath(Vec3 worldTarget, NavPath& out);

  /// The path the agent is following, in world space (empty when it has none).
  const NavPath& Path() const { return path_; }
  bool HasPath() const { return !path_.corners.empty(); }
  void SetPath(NavPath worldPath) { path_ = std::move(worldPath); }
  /// Forgets the current path.
  void ResetPath() { path_.Clear(); }

  bool IsStopped() const { return stopped_; }
  void SetStopped(bool stopped) { stopped_ = stopped; }

  /// The simulated position in world space (see the rule above).
  Vec3 NextPosition() const;
  /// Sets the simulated position for the rest of this frame.
  void SetNextPosition(Vec3 world);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  Handle<Node> space_;
  std::shared_ptr<const NavMesh> mesh_;
  NavPath path_;
  std::optional<Vec3> nextPosition_;
  bool stopped_ = false;
  bool warnedNoSurface_ = false;
};

}  // namespace sf
