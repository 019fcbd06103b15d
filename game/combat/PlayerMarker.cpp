/*
 * Keeps a ring under the player's spinner by overwriting its own node's world position and
 * rotation on each Follow, and hides it while the spinner is dead or was not found above it.
 */
#include "game/combat/PlayerMarker.h"

#include "engine/core/Log.h"
#include "game/combat/PlayerScript.h"

namespace sf {

void PlayerMarker::Awake() {
  player_ = GetNode().GetBehaviourInParent<PlayerScript>();
  if (!player_) Log::Warn("The player's marker is not on the player's spinner; it stays hidden");
}

bool PlayerMarker::Showing() const {
  const MeshRenderer* r = ring.Get();
  return r && r->Enabled() && GetNode().ActiveInHierarchy();
}

void PlayerMarker::Follow() {
  const PlayerScript* player = player_.Get();
  const bool inPlay = player && !player->Dead();
  if (MeshRenderer* r = ring.Get(); r && r->Enabled() != inPlay) r->SetEnabled(inPlay);
  if (!player) return;
  const Vec3 spinner = player->GetNode().Position();
  GetNode().SetPosition({spinner.x, groundHeight + lift, spinner.z});
  // A world rotation, so it undoes whatever turn the parent spinner passed down.
  GetNode().SetRotation(Quat{});
}

}  // namespace sf
