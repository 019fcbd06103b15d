// EnemyScript: a bot spinner. This first version carries what the match
// set-up relies on: the flag and name label, the death notification and the
// fall test; goals, paths, impacts and kill credit come with the full bot.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "game/match/GameState.h"

namespace sf {

class EnemyScript final : public Behaviour {
 public:
  EventList<Node*> OnDie;
  int flag = 0;
  float initY = 0;
  bool alive = false;

  /// Drops the current goal and picks a new one.
  void ChangePoint();
  int changePointCalls = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void GameStateChanged(GameState state);
  void Die();
  bool dead_ = false;
  bool settled_ = false;
};

}  // namespace sf
