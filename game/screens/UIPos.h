// UIPos: a screen element that slides to a place of its own for each game
// state. On every state change it moves its rect's anchored position to the
// x and y of that state's position in UIManager::animDur seconds of game time
// (Pause moves nothing), and, after the state named by `callback`, removes the
// element animDur seconds later when `action` says so. The home screen's
// buttons leave this way when play is pressed; the coin counter and the kill
// counter come and go with the match.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/match/GameState.h"

namespace sf {

class RectTransform;

enum class ObjectAction { Nothing = 0, Destroy = 1 };

class UIPos final : public Behaviour {
 public:
  // Anchored positions per state (x and y are used).
  Vec3 idle, tutorial, start, win, lose;
  ObjectAction action = ObjectAction::Nothing;
  /// The state after which `action` applies.
  GameState callback = GameState::Idle;
  /// The element's rect; the one on this node when the scene sets none.
  Handle<RectTransform> rectT;

  void Start() override;
  void OnDestroy() override;

 private:
  void OnGameStateChanged(GameState state);
};

}  // namespace sf
