/*
 * Reapplies the rotation saved in Start late in each frame, overriding any turn inherited from a
 * parent.
 */
#include "game/combat/ImpactEffect.h"

#include "engine/core/Node.h"

namespace sf {

void ImpactEffect::Start() { rot = GetNode().Rotation(); }

void ImpactEffect::LateUpdate() { GetNode().SetRotation(rot); }

}  // namespace sf
