#include "app/autoplay/Autopilot.h"

#include "engine/app/App.h"
#include "game/combat/EnemyScript.h"
#include "game/match/GameManager.h"
#include "game/match/PlayersSpawner.h"

namespace sf {

namespace {
constexpr float kDeflection = 0.08f;    // screen fractions the finger keeps from where it went down
constexpr float kSafeRim = 0.62f;       // of the platform radius: beyond it, head back in
constexpr int kRetargetFrames = 20;     // a third of a second between choices of prey
}  // namespace

Vec3 Autopilot::Goal(Vec3 player, float platformRadius, Vec3 centre, Vec3 home) {
  Vec3 fromCentre = player - centre;
  fromCentre.y = 0;
  if (fromCentre.Length() > kSafeRim * platformRadius) return home;
  if (--retarget_ > 0) return goal_;
  retarget_ = kRetargetFrames;
  float best = 1e9f;
  Vec3 goal = home;
  for (EnemyScript* bot : app_.GetWorld().FindBehaviours<EnemyScript>()) {
    Vec3 p = bot->GetNode().Position();
    float d = Distance(p, player);
    // Only prey that stands on the platform: a chase off the edge ends in the water.
    Vec3 off = p - centre;
    off.y = 0;
    if (d < best && off.Length() < kSafeRim * platformRadius) {
      best = d;
      goal = p;
    }
  }
  goal_ = goal;
  return goal;
}

void Autopilot::Steer() {
  PlayersSpawner* spawner = PlayersSpawner::Instance();
  Node* player = spawner ? spawner->playerSpawned.Get() : nullptr;
  Node* platform = spawner ? spawner->spawnedPlatform.Get() : nullptr;
  ScriptedInput& script = app_.Script();
  if (!player || !platform || GameManager::GetGameState() != GameState::Start) {
    Release();
    return;
  }
  Vec2 screen = app_.GetInput().ScreenSize();
  if (!pressed_) {
    pressAt_ = {screen.x * 0.5f, screen.y * 0.5f};
    script.Press(pressAt_);
    pressed_ = true;
    return;
  }
  Vec3 centre = platform->Position();
  float radius = platform->LocalScale().x * 0.5f;
  // Home is the player's spawn point: always on solid ground (the middle may be a hole).
  Node* spawns = spawner->spawnPoints.Get();
  Vec3 home = spawns && spawns->ChildCount() > 0 ? spawns->GetChild(0)->Position() : centre;
  Vec3 toGoal = Goal(player->Position(), radius, centre, home) - player->Position();
  toGoal.y = 0;
  Vec3 d = toGoal.Normalized();
  // Screen right moves the marker along world +X, screen up along world +Z.
  script.MoveTo({pressAt_.x + d.x * kDeflection * screen.x, pressAt_.y + d.z * kDeflection * screen.y});
}

void Autopilot::Release() {
  if (!pressed_) return;
  app_.Script().Release();
  pressed_ = false;
}

}  // namespace sf
