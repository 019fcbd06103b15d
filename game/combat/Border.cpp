/*
 * Reacts only to colliders tagged Enemy whose parent node carries an EnemyScript, and makes that
 * bot choose another goal.
 */
#include "game/combat/Border.h"

#include "engine/core/Node.h"
#include "engine/physics/Collider.h"
#include "game/combat/EnemyScript.h"
#include "game/match/K.h"

namespace sf {

void Border::OnTriggerEnter(Collider& other) {
  Node& node = other.GetNode();
  if (!node.CompareTag(K::Tag::Enemy) || !node.Parent()) return;
  if (auto* bot = node.Parent()->GetBehaviour<EnemyScript>()) bot->ChangePoint();
}

}  // namespace sf
