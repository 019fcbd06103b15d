/*
 * Moves a screen element whenever the game state changes. Start finds the rect and subscribes, and
 * OnDestroy unsubscribes so that no notification reaches a removed element.
 */
#include "game/screens/UIPos.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/match/GameManager.h"
#include "game/screens/UIManager.h"

namespace sf {

void UIPos::Start() {
  if (!rectT) rectT = GetNode().GetBehaviour<RectTransform>();
  GameManager::AddOnGameStateListener(this, &UIPos::OnGameStateChanged);
}

void UIPos::OnDestroy() { GameManager::RemoveOnGameStateListener(this, &UIPos::OnGameStateChanged); }

void UIPos::OnGameStateChanged(GameState state) {
  // Stays null for Pause, which skips the slide but still lets the removal check below run.
  const Vec3* place = nullptr;
  switch (state) {
    case GameState::Idle:
      place = &idle;
      break;
    case GameState::Tutorial:
      place = &tutorial;
      break;
    case GameState::Start:
      place = &start;
      break;
    case GameState::Over:
      place = &lose;
      break;
    case GameState::Won:
      place = &win;
      break;
    case GameState::Pause:
      break;
  }
  RectTransform* rect = rectT.Get();
  if (place && rect) {
    if (auto* tweens = GetWorld().Find<TweenManager>())
      AnchorPosTo(*tweens, *rect, Vec2{place->x, place->y}, UIManager::animDur).SetUpdate(false);
  }
  // The delay equals the slide's duration, so the element is not removed before it has had time to
  // leave.
  if (state == callback && action == ObjectAction::Destroy)
    GetWorld().Destroy(&GetNode(), UIManager::animDur);
}

}  // namespace sf
