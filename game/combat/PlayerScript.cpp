#include "game/combat/PlayerScript.h"

#include "engine/core/World.h"
#include "game/match/GameManager.h"
#include "game/match/K.h"

namespace sf {

namespace {
constexpr float kFallDepth = 0.1f;  // below the spawn height: off the platform
}

void PlayerScript::Awake() {
  GetWorld().Provide<RevivablePlayer>(*this, this);
  GetNode().SetTag(K::Tag::Player);
}

void PlayerScript::Start() {
  spawnPoint = GetNode().Position();
  GameManager::AddOnGameStateListener(this, &PlayerScript::GameStateChanged);
}

void PlayerScript::OnDestroy() {
  GetWorld().Withdraw<RevivablePlayer>(*this);
  GameManager::RemoveOnGameStateListener(this, &PlayerScript::GameStateChanged);
}

void PlayerScript::ChangeGfx(int index) { gfxIndex = index; }

void PlayerScript::GameStateChanged(GameState state) {
  if (state == GameState::Start) {
    canMove = true;
    spawnPoint.y = GetNode().Position().y;
  } else if (state == GameState::Won) {
    canMove = false;
  }
}

void PlayerScript::Update() {
  if (!canMove || dead_) return;
  if (GetNode().Position().y < spawnPoint.y - kFallDepth) Fall();
}

void PlayerScript::Fall() {
  canMove = false;
  dead_ = true;
  GameManager::RemoveOnGameStateListener(this, &PlayerScript::GameStateChanged);
  if (OnDie.Empty()) return;
  OnDie.Invoke(&GetNode());
  GameManager::GameOver();
}

void PlayerScript::Revive() {
  OnRevive.Invoke(&GetNode());
  dead_ = false;
  canMove = false;
  GetNode().SetPosition(spawnPoint);
  GameManager::AddOnGameStateListener(this, &PlayerScript::GameStateChanged);
}

}  // namespace sf
