/*
 * Writes the identity rotation late in the frame, replacing whatever rotation the parent passed
 * on.
 */
#include "game/combat/Rotation.h"

#include "engine/core/Node.h"

namespace sf {

void Rotation::LateUpdate() { GetNode().SetRotation(Quat::Identity()); }

}  // namespace sf
