/*
 * Turns its node by speed times the frame's duration, so the rate does not depend on frame rate.
 */
#include "game/combat/Rotate.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace sf {

void Rotate::Update() {
  Node& node = GetNode();
  float dt = GetWorld().GetClock().DeltaTime();
  node.SetLocalRotation(node.LocalRotation() * Quat::Euler(speed * dt));
}

}  // namespace sf
