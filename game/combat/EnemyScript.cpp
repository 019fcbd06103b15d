#include "game/combat/EnemyScript.h"

#include "engine/core/Node.h"
#include "engine/render/TextLabel.h"
#include "game/match/GameManager.h"
#include "game/match/K.h"

namespace sf {

namespace {
constexpr float kFallDepth = 0.04f;
constexpr float kSettleTime = 0.4f;
}

void EnemyScript::Awake() {
  GetNode().SetTag(K::Tag::Enemy);
  initY = GetNode().Position().y;
  // The bot settles on the platform first; its resting height is the reference.
  Invoke("SetInitY", kSettleTime, [this] {
    initY = GetNode().Position().y;
    settled_ = true;
  });
}

void EnemyScript::Start() {
  if (auto* label = GetNode().GetBehaviourInChildren<TextLabel>())
    label->text = "<sprite=" + std::to_string(flag) + "> " + GetNode().Name();
  GameManager::AddOnGameStateListener(this, &EnemyScript::GameStateChanged);
  alive = GameManager::GetGameState() == GameState::Start;
}

void EnemyScript::OnDestroy() { GameManager::RemoveOnGameStateListener(this, &EnemyScript::GameStateChanged); }

void EnemyScript::GameStateChanged(GameState state) {
  if (state == GameState::Start) alive = true;
}

void EnemyScript::ChangePoint() { ++changePointCalls; }

void EnemyScript::Update() {
  if (dead_ || !settled_) return;
  if (GetNode().Position().y < initY - kFallDepth) Die();
}

void EnemyScript::Die() {
  dead_ = true;
  alive = false;
  OnDie.Invoke(&GetNode());
}

}  // namespace sf
