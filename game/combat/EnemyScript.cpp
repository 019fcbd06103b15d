#include "game/combat/EnemyScript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Haptics.h"
#include "game/combat/ArenaSurface.h"
#include "game/combat/KillReport.h"
#include "game/combat/PlayerScript.h"
#include "game/combat/PlayersSpawner.h"
#include "game/combat/RandomPoint.h"
#include "game/combat/SpinnerDrive.h"
#include "game/match/ArenaLayout.h"
#include "game/match/GameManager.h"
#include "game/match/K.h"
#include "game/match/MatchLinks.h"
#include "game/services/Console.h"

namespace sf {

namespace {
constexpr int kForcedRoll = 200;  // above any aggressivity: a forced choice is a wander point
constexpr int kSkinDrawsPerSkin = 4;
constexpr int kMinGoalChange = 2, kMaxGoalChange = 6;  // seconds, upper bound excluded
constexpr const char* kNavSurface = "NavSurface";
}  // namespace

EnemyScript::EnemyScript() { strong = 10; }

// --- start-up --------------------------------------------------------------------

void EnemyScript::Awake() {
  GetNode().SetTag(K::Tag::Enemy);
  TakeParts();
  nma = GetNode().GetBehaviour<NavMeshAgent>();
  if (Node* label = GetNode().Find("Label")) nameText = label->GetBehaviour<TextLabel>();
  UseSurface();
  initY = GetNode().Position().y;
}

void EnemyScript::UseSurface() {
  NavMeshAgent* agent = nma.Get();
  if (!agent) return;
  PlayersSpawner* spawner = PlayersSpawner::Instance();
  Node* platform = spawner ? spawner->spawnedPlatform.Get() : nullptr;
  Node* surfaceNode = platform ? platform->FindDeep(kNavSurface) : nullptr;
  ArenaSurface* surface = surfaceNode ? surfaceNode->GetBehaviour<ArenaSurface>() : nullptr;
  if (!surface) {
    Log::Warnf("Bot '{}' finds no navigation surface on the platform: it plans no paths", GetNode().Name());
    return;
  }
  agent->SetSurface(surfaceNode, surface->Mesh());
}

void EnemyScript::OnEnable() {
  if (Rigidbody* body = rb.Get()) body->SetVelocity(Vec3::Zero());
  path = NavPath{};
  ChangeGoal(true, true);
  aggressivity = kFreshAggressivity;
  playerTouch = false;
}

void EnemyScript::Start() {
  if (TextLabel* label = nameText.Get())
    label->text = "<sprite=" + std::to_string(flag) + "> " + GetNode().Name();
  TakeSkin();
  if (NavMeshAgent* agent = nma.Get()) {
    agent->autoTraverseOffMeshLink = false;
    agent->updatePosition = false;
  }
  // A bot brought in after play started joins at once; the others wait for Start.
  alive = GameManager::GetGameState() == GameState::Start;
  if (Controllers* c = Console::GetControllers()) {
    maxSpeed = c->maxSpeed;
    strong = c->strong;
    power = c->power;
    impactDur = c->impactDur + kExtraImpactDur;
    impactToAdd = c->enemyImpactAdd;
  } else {
    Log::Warnf("There is no tuning console in the scene: bot '{}' keeps its built-in values",
               GetNode().Name());
  }
  GameManager::AddOnGameStateListener(this, &EnemyScript::GameStateChanged);
}

void EnemyScript::TakeSkin() {
  int skins = static_cast<int>(gfxs.size());
  if (skins == 0) {
    Log::Warnf("Bot '{}' has no body models; it plays without one", GetNode().Name());
    return;
  }
  Random& random = GetWorld().GetRandom();
  std::optional<Palette> colors;
  int index = 0;
  // A few random draws, then every skin once: the draws end even when the sets ran out.
  for (int draw = 0; draw < kSkinDrawsPerSkin * skins && !colors; ++draw) {
    index = random.Below(skins);
    colors = PlayersSpawner::GetSpinnerColor(index);
  }
  for (int skin = 0; skin < skins && !colors; ++skin) {
    colors = PlayersSpawner::GetSpinnerColor(skin);
    if (colors) index = skin;
  }
  if (!colors) {
    index = random.Below(skins);
    colors = PlayersSpawner::GetSharedBotColor(index);
    Log::Warnf("Every bot colour set is in use; bot '{}' reuses a colour set of skin {}", GetNode().Name(),
               index);
  }
  primaryColor = parts.ShowBody(GetNode(), gfxs[static_cast<size_t>(index)], colors);
}

void EnemyScript::OnDestroy() {
  GameManager::RemoveOnGameStateListener(this, &EnemyScript::GameStateChanged);
}

void EnemyScript::GameStateChanged(GameState state) {
  if (dead_) return;
  Rigidbody* body = rb.Get();
  if (state == GameState::Pause) {
    alive = false;
    if (body) {
      savedVel = body->Velocity();
      body->SetVelocity(Vec3::Zero());
    }
  } else if (state == GameState::Start) {
    alive = true;
    TakeRestingHeight(true);
    if (body) body->SetVelocity(savedVel);
  }
}

// --- goals -----------------------------------------------------------------------

void EnemyScript::ChangeGoal(bool forcePoint, bool seekPoint) {
  int r = GetWorld().GetRandom().Below(100);
  idle_ = false;
  if ((forcePoint ? kForcedRoll : r) >= aggressivity && seekPoint) {
    focusPoint = true;
    SeekPoint();
  } else {
    focusPoint = false;
    SetTarget(PlayersSpawner::GetRandomTarget(randomTarget.Get(), &GetNode()));
    if (!target()) {
      // Nothing to aim at: stand idle. The fall test keeps running, so the bot still
      // falls, is counted and ends the match like any other.
      idle_ = true;
      Log::Infof("Bot '{}' finds no target and stops steering", GetNode().Name());
      return;
    }
  }
  lastTargetTime = GetWorld().GetClock().Time();
}

void EnemyScript::ChangePoint() {
  ++changePointCalls;
  CancelInvoke(kRandomChangeGoal);
  ChangeGoal(false, true);
}

void EnemyScript::SeekPoint() {
  SetTarget(PlayersSpawner::GetRandomPoint(randomTarget.Get()));
  NavMeshAgent* agent = nma.Get();
  if (!agent || !agent->Enabled()) return;
  agent->ResetPath();
  if (Node* t = target()) {
    agent->CalculatePath(t->Position(), path);
  } else {
    path.Clear();
  }
  posPath = 0;
  if (!path.corners.empty()) nextPoint = path.corners.front();
}

void EnemyScript::TargetPointNotFalling() {
  CancelInvoke(kRandomChangeGoal);
  SetTarget(PlayersSpawner::GetRandomPoint(randomTarget.Get()));
  focusPoint = true;
  int seconds = GetWorld().GetRandom().Range(kMinGoalChange, kMaxGoalChange);
  Invoke(kRandomChangeGoal, static_cast<float>(seconds), [this] { RandomChangeGoal(); });
}

void EnemyScript::SetTarget(Node* t) {
  _target = t;
  if (!t) return;
  randomTarget = t->GetBehaviour<RandomPoint>();
  if (randomTargetSafeCounter > kHoleTestsInARow) {
    randomTargetSafeCounter = 0;
    return;
  }
  ++randomTargetSafeCounter;
  PhysicsWorld* physics = GetWorld().Find<PhysicsWorld>();
  Vec3 from = GetNode().Position();
  Vec3 to = t->Position() - from;
  float distance = to.Length();
  if (!physics || distance < 1e-6f) return;
  if (physics->Raycast(from, to / distance, distance, holeLayer, nullptr)) ChangeGoal(false, false);
}

// --- steering --------------------------------------------------------------------

void EnemyScript::Update() {
  if (!alive) {
    if (WatchedBeforePlay()) {
      FallTest();
    } else {
      TakeRestingHeight(false);  // dropping in: the reference is ready for its first fall test
    }
    return;
  }
  if (FallTest() || idle_) return;
  Node* t = target();
  if (!t || GetNode().Position().y < kFallenHeight || FarOutside(GetNode().Position())) return;
  if (!focusPoint && t->Position().y < kFallenHeight) ChangePoint();
  NavMeshAgent* agent = nma.Get();
  bool planning = agent && agent->Enabled();
  if (!focusPoint && planning) {
    if (!target()) return;
    Chase();
  }
  if (focusPoint && planning && path.corners.empty()) Wander();
  AdvanceWaypoint();
  if (GetWorld().GetClock().Time() - lastTargetTime > kGoalLifetime) ChangePoint();
  Face();
  DriveAndCap();
}

bool EnemyScript::FallTest() {
  // A bot that has never been over the platform (made over the sea, or knocked off before it
  // came down) has no resting height yet: it has fallen once it is as low as a falling spinner.
  TakeRestingHeight(false);
  if (!hasRestingHeight_) initY = kFallenHeight + kFallDepth;
  const bool off = LeftPlatform(initY, kFallDepth);
  const double now = GetWorld().GetClock().Time();
  if (!off) {
    belowSince = -1;
    return false;
  }
  // Off: no steering this frame. The fall is taken once the bot has stayed off for kFallConfirm
  // of game time (a bot tipping over the rim can still be pushed back); counted in time, not in
  // frames, it takes as long at every frame rate.
  if (belowSince < 0) belowSince = now;
  constexpr double kRounding = 1e-4;
  if (now - belowSince + kRounding < kFallConfirm) return true;
  if (Collider* live = parts.gfxCol.Get()) live->SetEnabled(false);
  if (Rigidbody* body = rb.Get()) body->SetVelocity(Vec3::Zero());
  randomTarget.Reset();
  RecordOut(false);
  Die();
  OnDie.Invoke(&GetNode());
  return true;
}

void EnemyScript::TakeRestingHeight(bool again) {
  if (hasRestingHeight_ && !again) return;
  if (std::optional<float> resting = RestingHeightHere()) {
    initY = *resting;
    hasRestingHeight_ = true;
  }
}

bool EnemyScript::FarOutside(Vec3 position) const {
  auto* arena = GetWorld().Find<ArenaLayout>();
  std::optional<Vec3> centre = arena ? arena->PlatformCentre() : std::nullopt;
  Vec3 offset = position - centre.value_or(Vec3::Zero());
  return !std::isfinite(offset.x) || !std::isfinite(offset.z) ||
         offset.x * offset.x + offset.z * offset.z > kFarOutside * kFarOutside;
}

bool EnemyScript::WatchedBeforePlay() const {
  // Once the bot has rested on the platform for a first sample, a fall during the ready
  // sequence counts too: otherwise the reference height would be taken in the water at
  // Start and the bot could never fall, so the match could never be won.
  return hasRestingHeight_ && GameManager::GetGameState() != GameState::Pause;
}

void EnemyScript::Chase() {
  Node* t = target();
  NavMeshAgent* agent = nma.Get();
  if (!t || !agent) return;
  // A spinner thrown that far is as good as fallen: there is no path to it to plan.
  if (FarOutside(t->Position())) {
    path.Clear();
  } else {
    agent->CalculatePath(t->Position(), path);
  }
  if (path.status == NavPathStatus::Complete && path.corners.size() >= 2) {
    posPath = 0;
    agent->SetNextPosition(GetNode().Position());
    distanceToNext = Distance(GetNode().Position(), nextPoint);
    if (distanceToNext < kSpinnerReached && path.corners.size() <= 2) {
      ChangePoint();  // reached the spinner in open field
    } else {
      nextPoint = path.corners.front();
    }
  } else {
    CancelInvoke(kRandomChangeGoal);
    ChangeGoal(true, true);
  }
}

void EnemyScript::Wander() {
  Node* t = target();
  NavMeshAgent* agent = nma.Get();
  if (!t || !agent) return;
  agent->CalculatePath(t->Position(), path);
  if (path.status == NavPathStatus::Complete && path.corners.size() >= 2) {
    posPath = 0;
    nextPoint = path.corners.front();
  }
}

void EnemyScript::AdvanceWaypoint() {
  distanceToNext = Distance(GetNode().Position(), nextPoint);
  if (distanceToNext >= kWaypointReached) return;
  ++posPath;
  if (posPath >= 0 && static_cast<size_t>(posPath) < path.corners.size()) {
    nextPoint = path.corners[static_cast<size_t>(posPath)];
  } else {
    ChangePoint();  // goal reached
  }
}

void EnemyScript::Face() {
  // Path corners lie on the platform's surface while the bot's position is the middle of its
  // body, half a body higher: measured from there every corner would look downhill and the
  // drive would press the bot into the platform. Heights are compared at the surface instead,
  // from the path's first corner, the bot's own spot on it.
  Vec3 from = GetNode().Position();
  Vec3 look = nextPoint - from;
  // Without a path the corner kept from an earlier one says nothing about heights: look level.
  look.y = path.corners.empty() ? 0 : nextPoint.y - path.corners.front().y;
  if (look.SqrLength() < 1e-12f) return;
  FaceThisFrame(Quat::LookRotation(look));
}

void EnemyScript::FixedUpdate() {
  SpinnerScript::FixedUpdate();
  NavMeshAgent* agent = nma.Get();
  if (!alive || !limitSpeed || !agent || agent->Enabled()) return;
  agent->SetEnabled(true);  // the impact window is over: plan again
  if (focusPoint) SeekPoint();
}

// --- contacts --------------------------------------------------------------------

void EnemyScript::OnCollisionEnter(const Collision& collision) {
  if (GameManager::GetGameState() != GameState::Start) return;
  Node* other = collision.node.Get();
  if (!other) return;
  if (other->CompareTag(K::Tag::Enemy) || other->CompareTag(K::Tag::Player)) {
    HitBySpinner(collision, *other);
  } else if (other->CompareTag(K::Tag::Hurdle)) {
    HazardBounce(collision);
  } else {
    return;
  }
  OpenImpactWindow();
}

void EnemyScript::HitBySpinner(const Collision& collision, Node& other) {
  PlayImpactSound();
  EndImpactWindow();
  if (NavMeshAgent* agent = nma.Get()) agent->SetEnabled(false);

  int k = 0;
  float s = 0;
  if (other.CompareTag(K::Tag::Enemy)) {
    playerTouch = false;
    EnemyScript* bot = other.GetBehaviour<EnemyScript>();
    lastEnemy = bot;
    if (bot) {
      k = bot->countKill;
      s = bot->strong;
    }
  } else {
    playerTouch = true;
    PlayerScript* player = other.GetBehaviour<PlayerScript>();
    lastPlayer = player;
    if (player) {
      k = player->countKill + player->fakeKill;
      s = player->strong;
    }
  }
  RestartKillMemory([this] {
    lastPlayer.Reset();
    lastEnemy.Reset();
  });

  float facing = SpinnerDrive::Facing(other, GetNode().Position());
  if (k - countKill >= SpinnerDrive::kHeavyImpactLead) {
    if (playerTouch)
      if (Haptics* h = GetHaptics()) h->Warning();
    parts.PlayFireTrail(3);
    ImpactBurst(collision);
    if (lastPlayer)
      if (MatchCamera* camera = Camera()) camera->Shake();
  } else {
    parts.PlayFireTrail(1);
  }
  float push = SpinnerDrive::PushStrength(s, facing, kBackThreshold, countKill, countKill, kPushStepPerKill);
  if (Rigidbody* body = rb.Get()) SpinnerDrive::Push(*body, other.Forward(), push);
}

// --- growth ----------------------------------------------------------------------

void EnemyScript::IncreaseStrong(int value) {
  strong += impactToAdd * static_cast<float>(value + 1);
  SpinnerParts::Grow(GetNode(), sizeIncreaseEffectPrefab, value);
  power = kPowerAfterKill;
  aggressivity += kAggressivityPerKill;
  countKill += value + 1;
}

// --- death -----------------------------------------------------------------------

void EnemyScript::Explode() {
  if (dead_) return;  // already falling: one death per bot
  if (Rigidbody* body = rb.Get()) body->SetVelocity(Vec3::Zero());
  randomTarget.Reset();
  RecordOut(true);
  Die();
  OnDie.Invoke(&GetNode());
  SpinnerParts::Spawn(GetWorld(), explodePrefab, GetNode().Position(), GetNode().Rotation());
  parts.HideBody();
}

void EnemyScript::Die() {
  if (dead_) return;
  dead_ = true;
  ScheduleFallSteps();
  CancelInvoke(kRandomChangeGoal);
  CancelInvoke();
  CreditKill();
  SetEnabled(false);
  limitSpeed = true;
  NavMeshAgent* agent = nma.Get();
  if (agent && agent->IsOnNavMesh()) {
    agent->ResetPath();
    agent->SetStopped(true);
    agent->SetEnabled(false);
  }
}

void EnemyScript::CreditKill() {
  const std::string& me = GetNode().Name();
  PlayerScript* player = lastPlayer.Get();
  EnemyScript* bot = lastEnemy.Get();
  if (playerTouch && player) {
    player->IncreaseStrong(countKill);
    KillReport::Killed(player->primaryColor, KillReport::PlayerName(GetWorld()), primaryColor, me, true,
                       false);
  } else if (!playerTouch && bot) {
    bot->IncreaseStrong(countKill);
    KillReport::Killed(bot->primaryColor, bot->GetNode().Name(), primaryColor, me, false, false);
  } else {
    KillReport::Suicide(primaryColor, me, false);
  }
}

void EnemyScript::FreezeAfterFall() {
  SpinnerScript::FreezeAfterFall();
  if (TextLabel* label = nameText.Get()) GetWorld().Destroy(&label->GetNode());
  Vec3 at = GetNode().Position();
  if (at.y > kSinkBelow) GetNode().SetPosition({at.x, at.y - kSink, at.z});
}

}  // namespace sf
