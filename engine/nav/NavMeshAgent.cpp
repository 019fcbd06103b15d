/*
 * Plans in the surface node's local space: world points are converted in, the shared mesh is
 * queried, and the corners are converted back. A query starts from the position given to
 * SetNextPosition while one is held, otherwise from the node; enabling, disabling and LateUpdate
 * drop the held one.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/Log.h"

namespace sf {

void NavMeshAgent::SetSurface(Node* space, std::shared_ptr<const NavMesh> mesh) {
  space_ = space;
  mesh_ = std::move(mesh);
  warnedNoSurface_ = false;
}

bool NavMeshAgent::IsOnNavMesh() const {
  Node* space = space_.Get();
  if (!IsActiveAndEnabled() || !space || !mesh_) return false;
  return mesh_->IsOnMesh(space->InverseTransformPoint(NextPosition()), mesh_->Settings().snapRadius);
}

bool NavMeshAgent::CalculatePath(Vec3 worldTarget, NavPath& out) {
  out.Clear();
  if (!IsActiveAndEnabled()) return false;
  Node* space = space_.Get();
  if (!space || !mesh_) {
    // One warning per surface: the flag holds until SetSurface clears it, so repeated planning
    // does not flood the log.
    if (!warnedNoSurface_)
      Log::Warnf("nav: the agent of '{}' has no surface to plan on; its paths stay invalid",
                 GetNode().Name());
    warnedNoSurface_ = true;
    return false;
  }
  mesh_->FindPath(space->InverseTransformPoint(NextPosition()), space->InverseTransformPoint(worldTarget),
                  out);
  for (Vec3& corner : out.corners) corner = space->TransformPoint(corner);
  // A partial path answers true as well; only the status tells whether it arrives.
  return out.status != NavPathStatus::Invalid;
}

Vec3 NavMeshAgent::NextPosition() const { return nextPosition_ ? *nextPosition_ : GetNode().Position(); }

void NavMeshAgent::SetNextPosition(Vec3 world) {
  nextPosition_ = world;
  if (updatePosition) GetNode().SetPosition(world);
}

void NavMeshAgent::OnEnable() { nextPosition_.reset(); }

void NavMeshAgent::OnDisable() {
  nextPosition_.reset();
  path_.Clear();
}

void NavMeshAgent::LateUpdate() { nextPosition_.reset(); }

}  // namespace sf
