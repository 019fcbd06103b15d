/*
 * Carries the player's spinner through a match: driving, hits, growth, death, revive and win.
 * Update drives only while canMove is set, and the joystick's handler, a press held at the start,
 * a bot's hit or the end of a revive's wait can set it. A hit remembers the bot, and Die reads
 * that memory to name the killer. Dying drops the game-state listener and Revive adds it again, so
 * a spinner that is out does not react to state changes. The rigidbody's constraints follow the
 * same course: frozen while waiting, rotation locked in play.
 */
#include "game/combat/PlayerScript.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/platform/Haptics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/combat/EnemyScript.h"
#include "game/combat/Joystick.h"
#include "game/combat/KillReport.h"
#include "game/combat/PlayersSpawner.h"
#include "game/combat/SpinnerDrive.h"
#include "game/combat/SpinnerInside.h"
#include "game/combat/WinRateAdjustment.h"
#include "game/match/ArenaLayout.h"
#include "game/match/GameManager.h"
#include "game/match/K.h"
#include "game/services/Console.h"

namespace sf {

namespace {
constexpr float kBoostWindow = 0.2f;
constexpr float kBoostDivisor = 1.25f;
constexpr Vec3 kPointTextAt{0, 3, 0};
constexpr float kPointTextRise = 3.5f;
constexpr float kPointTextWait = 0.5f;
constexpr float kPointTextFade = 0.3f;
constexpr Vec3 kWinEffectAt{0, 0.5f, 7};
constexpr const char* kMainCamera = "Main Camera";
/// Closer to the platform centre than this, a revived spinner keeps its heading.
constexpr float kCentreReached = 0.01f;
}  // namespace

// Start replaces this with the tuned value; without a tuning console it stays.
PlayerScript::PlayerScript() { strong = 100; }

// --- start-up --------------------------------------------------------------------

void PlayerScript::Awake() {
  GetWorld().Provide<RevivablePlayer>(*this, this);
  GetNode().SetTag(K::Tag::Player);
  TakeParts();
  if (Rigidbody* body = rb.Get()) body->constraints = RigidbodyConstraints::FreezeAll;
  // Revive puts the spinner back here, and the height is the reference of the fall test. The Start
  // state later replaces the height alone.
  spawnPoint = GetNode().Position();
}

void PlayerScript::Start() {
  canMove = false;
  GameManager::AddOnGameStateListener(this, &PlayerScript::GameStateChanged);
  // The joystick keeps this handler, so it holds a Handle and does nothing once the spinner is
  // gone.
  Joystick::OnSwerve([self = Handle<PlayerScript>(this)](Node& mover) {
    if (PlayerScript* p = self.Get()) p->Steer(mover);
  });
  Controllers* c = Console::GetControllers();
  if (!c) {
    Log::Warn("There is no tuning console in the scene: the player's spinner keeps its built-in values");
    return;
  }
  // Stands in when there is no list of wins, so the tuning is worked out as for an empty one.
  static const std::vector<std::string> kNoResults;
  const std::vector<std::string>* wins = GameManager::GetWins();
  SpinnerTuning tuning = PlayerTuning(*c, wins ? *wins : kNoResults);
  power = tuning.power;
  impactDur = tuning.impactDur;
  impactToAdd = tuning.impactToAdd;
  maxSpeed = tuning.maxSpeed;
  strong = tuning.strong;
}

void PlayerScript::OnDestroy() {
  GetWorld().Withdraw<RevivablePlayer>(*this);
  GameManager::RemoveOnGameStateListener(this, &PlayerScript::GameStateChanged);
}

// --- skins -----------------------------------------------------------------------

void PlayerScript::ChangeGfx(int index) {
  if (index < 0 || index >= NumGfx()) {
    Log::Warnf("Skin {} is not one of the spinner's {} bodies; the body stays as it is", index, NumGfx());
    return;
  }
  std::optional<Palette> palette = PlayersSpawner::GetPlayerColor(index);
  if (palette) {
    colors = *palette;
  } else {
    Log::Warnf("Skin {} has no colour set; its body keeps the model's colours", index);
  }
  primaryColor = parts.ShowBody(GetNode(), gfxs[static_cast<size_t>(index)], palette);
  // Kept so Revive can undo any tilt the body has picked up since.
  if (Node* body = parts.gfx.Get()) initialRotation = body->LocalRotation();
}

// --- input and driving -----------------------------------------------------------

void PlayerScript::ReadPress() {
  Input* input = GetWorld().Find<Input>();
  if (!input) return;
  bool touched = input->TouchCount() > 0;
  // Canceled matches neither test below, so without a touch the mouse alone decides.
  TouchPhase phase = touched ? input->GetTouch(0).phase : TouchPhase::Canceled;
  if (input->GetMouseButtonDown(0) || (touched && phase == TouchPhase::Began)) isPressed = true;
  // Tested after the press, so a press and release within one frame end as not pressed.
  if (input->GetMouseButtonUp(0) || (touched && phase == TouchPhase::Ended)) isPressed = false;
}

void PlayerScript::Steer(Node& mover) {
  Collider* live = parts.gfxCol.Get();
  // With its live collider off the spinner cannot be steered; Revive switches the collider on
  // again.
  if (!live || !live->Enabled()) return;
  // The first steering call in the Start state sets the spinner going. It does the same after
  // StopMove, so a finger still down takes the spinner out of that stop.
  if (!canMove && GameManager::GetGameState() == GameState::Start) {
    canMove = true;
    DriveAndCap();  // from this frame's steps on, whether or not the spinner's own frame came first
  }
  Vec3 way = mover.Position() - GetNode().Position();
  way.y = 0;  // turn about the vertical axis only; the mover rides level
  // A mover at the centre gives no direction to face, so the heading stays. The limit is on the
  // squared length: 1e-12 means a millionth of a unit.
  if (way.SqrLength() < 1e-12f) return;
  FaceThisFrame(Quat::LookRotation(way));
}

void PlayerScript::Update() {
  // Read before the canMove test, because GameStateChanged needs to know about a finger that went
  // down while the spinner was still held.
  ReadPress();
  if (!canMove) return;
  if (LeftPlatform(spawnPoint.y, kFallDepth)) {
    Fall();
    return;
  }
  DriveAndCap();
}

// --- contacts --------------------------------------------------------------------

void PlayerScript::OnCollisionEnter(const Collision& collision) {
  if (GameManager::GetGameState() != GameState::Start) return;
  Node* other = collision.node.Get();
  if (!other) return;
  if (other->CompareTag(K::Tag::Enemy)) {
    HitByBot(collision, *other);
  } else if (other->CompareTag(K::Tag::Hurdle)) {
    if (Haptics* h = GetHaptics()) h->Warning();
    HazardBounce(collision);
    if (MatchCamera* camera = Camera()) camera->Shake();
  } else {
    return;
  }
  OpenImpactWindow();
}

void PlayerScript::HitByBot(const Collision& collision, Node& bot) {
  PlayImpactSound();
  // A hit sets the spinner driving even if the player has not steered yet.
  canMove = true;
  if (Haptics* h = GetHaptics()) h->Light();
  // Ends the window of an earlier hit before this one is worked out; OnCollisionEnter opens a new
  // one after the push.
  EndImpactWindow();

  EnemyScript* enemy = bot.GetBehaviour<EnemyScript>();
  lastEnemyName = bot.Name();
  lastEnemy = enemy;
  float s = enemy ? enemy->strong : 0.0f;
  int botKills = enemy ? enemy->countKill : 0;
  // Once this memory runs out the name is empty, and a later fall is reported as a suicide instead
  // of this bot's kill.
  RestartKillMemory([this] {
    lastEnemyName.clear();
    lastEnemy.Reset();
  });

  float facing = SpinnerDrive::Facing(bot, GetNode().Position());
  // The lead compares the bot's kills with the player's real and extra ones together: a bot with 5
  // against countKill 1 and fakeKill 2 leads by 2.
  if (botKills - (fakeKill + countKill) >= SpinnerDrive::kHeavyImpactLead) {
    if (Haptics* h = GetHaptics()) h->Warning();
    parts.PlayFireTrail(3);
    ImpactBurst(collision);
    if (MatchCamera* camera = Camera()) camera->Shake();
  } else {
    parts.PlayFireTrail(1);
  }
  float push = SpinnerDrive::PushStrength(s, facing, kBackThreshold, countKill, countKill + fakeKill,
                                          kPushStepPerKill);
  // The push goes along the bot's heading, not away from the point of contact.
  if (Rigidbody* body = rb.Get()) SpinnerDrive::Push(*body, bot.Forward(), push);
}

// --- growth ----------------------------------------------------------------------

void PlayerScript::IncreaseStrong(int value) {
  if (Haptics* h = GetHaptics()) h->Warning();
  if (MatchCamera* camera = Camera()) camera->ZoomOut(value);
  // A victim is worth one more than value. With value 2, speed and impact grow by three units,
  // fakeKill rises by 2 and countKill by 1, and the text reads "+3".
  float units = static_cast<float>(value + 1);
  fakeKill += value;
  strong += kGrowthStrong + impactToAdd * units;
  maxSpeed += kGrowthSpeed * units;
  SpinnerParts::Grow(GetNode(), sizeIncreaseEffectPrefab, value);
  ++countKill;
  GameManager::Kills(countKill);
  ShowPointText(value);
}

void PlayerScript::ShowPointText(int value) {
  Node* text = SpinnerParts::Spawn(GetWorld(), addPointTextPrefab, GetNode().Position(), Quat{}, &GetNode());
  if (!text) return;
  text->SetLocalPosition(kPointTextAt);
  // The text is a child of the spinner, so its world rotation is reset to keep it from starting
  // out turned with the spinner's heading.
  text->SetRotation(Quat{});
  TextLabel* label = text->GetBehaviourInChildren<TextLabel>(true);
  if (label) label->text = "+" + std::to_string(value + 1);
  if (auto* tweens = GetWorld().Find<TweenManager>()) {
    Vec3 risen = kPointTextAt;
    risen.y = kPointTextRise;
    // Holds at height 3 for 0.5 s, then rises to 3.5 in 0.3 s while the label fades.
    LocalMoveTo(*tweens, *text, risen, kPointTextFade).SetDelay(kPointTextWait);
    if (label) {
      Handle<TextLabel> fading = label;
      tweens
          ->To<float>([fading] { return fading ? fading->color.a : 0.0f; },
                      [fading](const float& a) {
                        if (fading) fading->color.a = a;
                      },
                      0.0f, kPointTextFade)
          .SetDelay(kPointTextWait)
          .SetLink([fading] { return static_cast<bool>(fading); });
    }
  }
  // Due after 0.8 s, the wait and the fade together, so the text also goes when there is no tween
  // manager to fade it.
  GetWorld().Destroy(text, kPointTextWait + kPointTextFade);
}

// --- death -----------------------------------------------------------------------

void PlayerScript::Fall() {
  RecordOut(false);
  // With canMove off, Update returns before the fall test, so the same fall is not reported again
  // on the next frame.
  canMove = false;
  Die();
  ReportDeath();
}

void PlayerScript::Explode() {
  if (dead_) return;  // already falling: one death per life
  // Only a spinner in play is blown up: the winner and the loser stand as the match ended, and
  // a revived spinner waits out its countdown untouched, as bots leave it alone then too.
  if (GameManager::GetGameState() != GameState::Start) return;
  RecordOut(true);
  canMove = false;
  Die();
  ReportDeath();
  if (MatchCamera* camera = Camera()) camera->ShakeHard();
  SpinnerParts::Spawn(GetWorld(), explodePrefab, GetNode().Position(), GetNode().Rotation());
  parts.HideBody();
}

void PlayerScript::Die() {
  // Blocks Explode until Revive clears it, so a spinner that is already falling cannot die a
  // second time.
  dead_ = true;
  ScheduleFallSteps();
  if (Haptics* h = GetHaptics()) h->Failure();
  GameManager::RemoveOnGameStateListener(this, &PlayerScript::GameStateChanged);
  EnemyScript* killer = lastEnemy.Get();
  std::string me = KillReport::PlayerName(GetWorld());
  if (lastEnemyName.empty()) {
    KillReport::Suicide(primaryColor, me, true);
  } else {
    // The remembered name can outlast the bot itself; the row then still names the killer, but in
    // the suicide row's white.
    KillReport::Killed(killer ? killer->primaryColor : KillReport::kSuicideColor, lastEnemyName, primaryColor,
                       me, false, true);
  }
}

void PlayerScript::ReportDeath() {
  // Without an OnDie listener the match is not ended from here and no killed-by screen appears.
  // Otherwise the listeners run first, then the game over, then the screen.
  if (OnDie.Empty()) return;
  OnDie.Invoke(&GetNode());
  GameManager::GameOver();
  if (auto* screens = GetWorld().Find<MatchScreens>()) screens->ShowKilledBy(lastEnemyName);
}

// --- match states ----------------------------------------------------------------

void PlayerScript::GameStateChanged(GameState state) {
  if (state == GameState::Won) {
    Won();
  } else if (state == GameState::Start) {
    // Releases the position so the body can drop and drive, while contacts still cannot turn it;
    // the heading comes from steering.
    if (Rigidbody* body = rb.Get()) body->constraints = RigidbodyConstraints::FreezeRotation;
    // A finger already down when play starts sets the spinner going without a new press.
    if (isPressed) canMove = true;
    // The body waited frozen a little above the platform and only now drops onto it: the
    // reference is the height it will rest at, not the one it waited at (nor one it is bumped to).
    spawnPoint.y = RestingHeightHere().value_or(GetNode().Position().y);
  }
}

void PlayerScript::Won() {
  if (Haptics* h = GetHaptics()) h->Failure();
  canMove = false;
  if (Rigidbody* body = rb.Get()) {
    body->SetVelocity(Vec3::Zero());
    body->constraints = RigidbodyConstraints::FreezePosition;
  }
  if (Node* c = parts.crown.Get()) {
    // Shrunk before it is switched on, so the crown never shows at full size before it grows.
    c->SetLocalScale(Vec3::Zero());
    c->SetActive(true);
    if (auto* tweens = GetWorld().Find<TweenManager>()) {
      ScaleTo(*tweens, *c, kCrownScale, kCrownTime);
    } else {
      c->SetLocalScale({kCrownScale, kCrownScale, kCrownScale});
    }
  }
  Node* camera = MainCamera();
  Node* effect = camera ? SpinnerParts::Spawn(GetWorld(), winEffectPrefab, camera->Position(),
                                              camera->Rotation(), camera)
                        : SpinnerParts::Spawn(GetWorld(), winEffectPrefab, GetNode().Position(), Quat{});
  if (effect) {
    // Only as the camera's child is the effect placed by this offset; without a camera it stays at
    // the spinner's position.
    if (camera) effect->SetLocalPosition(kWinEffectAt);
    effect->SetLocalScale(GetNode().LocalScale());
  }
}

Node* PlayerScript::MainCamera() const { return GetWorld().Scenes().ActiveScene().FindDeep(kMainCamera); }

// --- revive ----------------------------------------------------------------------

void PlayerScript::Revive() {
  OnRevive.Invoke(&GetNode());
  // Every bot fell while the spinner was out: the spawner declares the win as it comes back,
  // before this spinner listens to the states again. It is crowned where it comes back instead of
  // being let go when the revive's wait ends.
  const bool wonOnReturn = GameManager::GetGameState() == GameState::Won;
  // Stopped before the body is put back, so no step scheduled by Die acts on the revived spinner.
  StopFallSteps();
  dead_ = false;
  outSpot.reset();
  Rigidbody* body = rb.Get();
  if (body) body->SetVelocity(Vec3::Zero());
  canMove = false;
  GetNode().SetPosition(spawnPoint);
  // Must follow the move to spawnPoint, since the heading is worked out from the current position.
  FaceArenaCentre();
  Node* model = parts.gfx.Get();
  if (model) model->SetLocalRotation(initialRotation);
  GameManager::AddOnGameStateListener(this, &PlayerScript::GameStateChanged);
  if (auto* screens = GetWorld().Find<MatchScreens>(); screens && !wonOnReturn) screens->ShowResumeTimer();

  if (body) body->constraints = RigidbodyConstraints::FreezeAll;
  if (Collider* live = parts.gfxCol.Get()) live->SetEnabled(true);
  if (model) {
    model->SetTag(K::Tag::Player);
    if (auto* renderer = model->GetBehaviourInChildren<MeshRenderer>(true)) renderer->SetEnabled(true);
    // The live collider takes the contacts again. The model's own goes off and its rigidbody turns
    // kinematic, so physics no longer moves the model apart from the spinner.
    if (auto* own = model->GetBehaviour<Collider>()) own->SetEnabled(false);
    if (auto* own = model->GetBehaviour<Rigidbody>()) {
      own->isKinematic = true;
      own->constraints = RigidbodyConstraints::None;
    }
    if (auto* inside = model->GetBehaviour<SpinnerInside>()) inside->StartRotation();
  }
  // A wait left from an earlier revive would free this spinner too soon, or set a crowned one
  // driving.
  if (reviveWait_) StopRoutine(reviveWait_);
  if (wonOnReturn) {
    Won();
    return;
  }
  // Counted in real time, so the wait runs on even if game time is slowed or stopped.
  reviveWait_ = StartRoutine(DelayRealtime(kReviveWait, [this] {
    canMove = true;
    if (Rigidbody* b = rb.Get()) b->constraints = RigidbodyConstraints::FreezeRotation;
  }));
}

void PlayerScript::FaceArenaCentre() {
  // The spinner drives on along its heading when the countdown ends, with no finger down: the
  // heading it fell with points over the rim, so it would drive straight back off.
  if (Rigidbody* body = rb.Get()) body->SetAngularVelocity(Vec3::Zero());
  auto* arena = GetWorld().Find<ArenaLayout>();
  std::optional<Vec3> centre = arena ? arena->PlatformCentre() : std::nullopt;
  if (!centre) return;
  Vec3 at = GetNode().Position();
  // Aimed at the spinner's own height, so it turns level instead of pitching towards the platform.
  Vec3 aim{centre->x, at.y, centre->z};
  if (Distance(aim, at) < kCentreReached) return;  // on the centre every heading leads as far
  GetNode().LookAt(aim);
}

// --- boosts ----------------------------------------------------------------------

void PlayerScript::BoostPlayer(float valueBoost) {
  // The divisor makes a valueBoost of 1 push with 0.8 of boostPower; 1.25 matches the full push of
  // BoostSpeed.
  if (Rigidbody* body = rb.Get())
    SpinnerDrive::Push(*body, GetNode().Forward(), boostPower * valueBoost / kBoostDivisor);
  OpenLimitWindow(kBoostWindow);
}

void PlayerScript::BoostSpeed() {
  if (Rigidbody* body = rb.Get()) SpinnerDrive::Push(*body, GetNode().Forward(), boostPower);
  OpenLimitWindow(kBoostWindow);
}

void PlayerScript::StopMove() {
  canMove = false;
  // The body is halted only while limitSpeed is on; otherwise just the driving ends and the
  // spinner coasts on.
  if (limitSpeed)
    if (Rigidbody* body = rb.Get()) body->SetVelocity(Vec3::Zero());
}

}  // namespace sf
