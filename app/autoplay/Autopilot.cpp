#include "app/autoplay/Autopilot.h"

#include <algorithm>

#include "engine/app/App.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/ArenaSurface.h"
#include "game/combat/EnemyScript.h"
#include "game/combat/Layers.h"
#include "game/combat/PlayersSpawner.h"
#include "game/match/ArenaScale.h"
#include "game/match/GameManager.h"

namespace sf {

namespace {
constexpr float kDeflection = 0.08f;            // screen fractions the finger keeps from where it went down
constexpr float kSafeRim = 0.8f;                // of the platform radius: beyond it, head back in
constexpr double kRetargetSeconds = 1.0 / 3.0;  // between choices of prey, at every frame rate
constexpr float kPushThrough = 1.0f;            // metres beyond the prey
}  // namespace

namespace {
/// True when the straight way from `from` to `to` crosses a hole of the arena.
bool CrossesHole(App& app, Vec3 from, Vec3 to) {
  Vec3 d = to - from;
  float length = d.Length();
  if (length < 1e-4f) return false;
  return app.Physics().Raycast(from, d / length, length, Layers::Mask(Layers::Hole), nullptr);
}
}  // namespace

Vec3 Autopilot::FirstCorner(Node& platform, Vec3 from, Vec3 to) {
  Node* surfaceNode = platform.Find("NavSurface");
  ArenaSurface* surface = surfaceNode ? surfaceNode->GetBehaviour<ArenaSurface>() : nullptr;
  auto mesh = surface ? surface->Mesh() : nullptr;
  if (!mesh) return to;
  NavPath path;
  mesh->FindPath(surfaceNode->InverseTransformPoint(from), surfaceNode->InverseTransformPoint(to), path);
  for (const Vec3& corner : path.corners) {
    Vec3 world = surfaceNode->TransformPoint(corner);
    Vec3 flat = world - from;
    flat.y = 0;
    if (flat.Length() > 0.8f) return world;
  }
  return to;
}

Vec3 Autopilot::Goal(Vec3 player, float platformRadius, Vec3 centre, Vec3 home, double now, bool& nearRim) {
  Vec3 fromCentre = player - centre;
  fromCentre.y = 0;
  nearRim = fromCentre.Length() > kSafeRim * platformRadius;
  if (nearRim) return home;
  constexpr double kRounding = 1e-6;
  if (now + kRounding < nextRetarget_) return goal_;
  nextRetarget_ = now + kRetargetSeconds;
  float best = 1e9f;
  Vec3 goal = home;
  for (EnemyScript* bot : app_.GetWorld().FindBehaviours<EnemyScript>()) {
    if (bot->Dead()) continue;
    Vec3 p = bot->GetNode().Position();
    float d = Distance(p, player);
    if (d < best) {
      best = d;
      // Aim a little beyond the bot, away from the middle: the hit pushes it outwards.
      Vec3 out = p - centre;
      out.y = 0;
      goal = p + out.Normalized() * kPushThrough;
    }
  }
  goal_ = goal;
  return goal;
}

Vec3 Autopilot::Heading(Vec3 aim, double now, bool atOnce) {
  if (profile_.reactionMax <= 0 && profile_.noiseDegrees <= 0) return aim;
  // The finger goes down where the player already looked (the ready banner gave time to look);
  // from then on every change of aim is seen late, but for one that was foreseen.
  if (atOnce) {
    seen_.clear();
    acting_ = aim;
  }
  if (seen_.empty() && !acting_) acting_ = aim;
  seen_.push_back({now, aim});
  while (!seen_.empty() && seen_.front().at <= now - reaction_) {
    acting_ = seen_.front().aim;
    seen_.pop_front();
    if (seen_.empty() || seen_.front().at > now - reaction_)
      reaction_ = Uniform(profile_.reactionMin, std::max(profile_.reactionMin, profile_.reactionMax));
  }
  if (now >= nextNoise_) {
    noise_ = Uniform(-profile_.noiseDegrees, profile_.noiseDegrees);
    nextNoise_ = now + profile_.noiseChangeSeconds;
  }
  return Quat::AngleAxis(noise_, Vec3::Up()) * *acting_;
}

bool Autopilot::Lifted(double now) {
  if (now < liftedUntil_) return true;
  const double dt = app_.GetWorld().GetClock().DeltaTime();
  if (profile_.liftsPerMinute > 0 && Uniform(0, 1) < profile_.liftsPerMinute / 60.0 * dt) {
    liftedUntil_ = now + Uniform(profile_.liftMin, std::max(profile_.liftMin, profile_.liftMax));
    return true;
  }
  return false;
}

void Autopilot::Steer() {
  PlayersSpawner* spawner = PlayersSpawner::Instance();
  Node* player = spawner ? spawner->playerSpawned.Get() : nullptr;
  Node* platform = spawner ? spawner->spawnedPlatform.Get() : nullptr;
  ScriptedInput& script = app_.Script();
  const double now = app_.GetWorld().GetClock().Time();
  if (!player || !platform || GameManager::GetGameState() != GameState::Start || !profile_.touches ||
      Lifted(now)) {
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
  float radius = platform->LocalScale().x * kPlatformUnit * 0.5f;
  // Home is the player's spawn point: always on solid ground (the middle may be a hole).
  Node* spawns = spawner->spawnPoints.Get();
  Vec3 home = spawns && spawns->ChildCount() > 0 ? spawns->GetChild(0)->Position() : centre;
  bool nearRim = false;
  Vec3 goal = Goal(player->Position(), radius, centre, home, now, nearRim);
  // Around the holes: steer to the first corner of the navmesh path when the straight way crosses one.
  bool aroundHole = CrossesHole(app_, player->Position(), goal);
  if (aroundHole) goal = FirstCorner(*platform, player->Position(), goal);
  Vec3 toGoal = goal - player->Position();
  toGoal.y = 0;
  // The rim and the holes stand still: a person sees them coming from afar and steers clear in
  // time. What a person sees late is the bots' moves.
  Vec3 d = Heading(toGoal.Normalized(), now, nearRim || aroundHole);
  // Screen right moves the marker along world +X, screen up along world +Z.
  script.MoveTo({pressAt_.x + d.x * kDeflection * screen.x, pressAt_.y + d.z * kDeflection * screen.y});
}

void Autopilot::Release() {
  seen_.clear();  // a lifted finger starts afresh from what it sees when it comes down
  acting_.reset();
  if (!pressed_) return;
  app_.Script().Release();
  pressed_ = false;
}

}  // namespace sf
