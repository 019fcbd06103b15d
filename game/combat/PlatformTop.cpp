#include "game/combat/PlatformTop.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/Layers.h"

namespace sf {

std::optional<PlatformGround> PlatformTop::At(World& world, const Node& platform, Vec3 spot) {
  PhysicsWorld* physics = world.Find<PhysicsWorld>();
  if (!physics || !std::isfinite(spot.x) || !std::isfinite(spot.y) || !std::isfinite(spot.z))
    return std::nullopt;
  RaycastHit hit;
  Vec3 from{spot.x, spot.y + kProbeAbove, spot.z};
  if (!physics->Raycast(from, Vec3{0, -1, 0}, kProbeLength, Layers::Mask(Layers::Ground), &hit,
                        RaycastTriggers::Ignore))
    return std::nullopt;
  // The ground layer holds the platform of this match only; a leftover of another scene does not count.
  const Node* node = hit.node.Get();
  if (!node || (node != &platform && !node->IsChildOf(platform))) return std::nullopt;
  return PlatformGround{hit.point.y, hit.normal.y >= kLevelNormal};
}

}  // namespace sf
