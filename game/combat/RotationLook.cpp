/*
 * Aims the forward axis along the line from camera to node in each late update.
 */
#include "game/combat/RotationLook.h"

#include "engine/core/Node.h"

namespace sf {

void RotationLook::LateUpdate() {
  Node* cam = camera.Get();
  if (!cam) return;
  Node& node = GetNode();
  Vec3 away = node.Position() - cam->Position();
  // A near-zero vector has no direction to normalise.
  if (away.Length() < 1e-6f) return;
  node.SetRotation(Quat::LookRotation(away.Normalized()));
}

}  // namespace sf
