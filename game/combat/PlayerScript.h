// PlayerScript: the player's spinner. This first version carries what the
// match set-up relies on: the death and revive notifications, the fall test
// once play has started, the revive, and the skin change; steering, impacts,
// kills and growth come with the full spinner.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/Math.h"
#include "game/match/GameState.h"
#include "game/match/MatchLinks.h"

namespace sf {

class PlayerScript final : public Behaviour, public RevivablePlayer {
 public:
  EventList<Node*> OnDie;
  EventList<Node*> OnRevive;
  bool canMove = false;
  Vec3 spawnPoint;
  int gfxIndex = -1;
  int skinBodies = 12;

  /// Shows skin `index` (its palette from the spawner).
  void ChangeGfx(int index);
  /// The number of skin bodies the spinner can show.
  int NumGfx() const { return skinBodies; }
  void Revive();
  void RevivePlayer() override { Revive(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void GameStateChanged(GameState state);
  void Fall();
  bool dead_ = false;
};

}  // namespace sf
