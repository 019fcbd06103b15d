// EnemyScript: a bot spinner's whole brain. It picks a goal (another spinner
// to ram, chosen more often the more aggressive it is, or a wander point of
// the arena), plans a path to it on the platform's navigation mesh, turns
// towards the next waypoint and drives with the same force model as the
// player's spinner. It resolves impacts with spinners and hazards, remembers
// for 2 s who hit it last, detects its own fall, credits its killer and
// posts the kill-feed row, and grows stronger and more aggressive with each
// kill it is credited with. A bot that finds nothing to aim at stands idle
// but still falls, is counted and counts.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavPath.h"
#include "engine/render/TextLabel.h"
#include "game/combat/Layers.h"
#include "game/combat/SpinnerScript.h"
#include "game/match/GameState.h"

namespace sf {

class PlayerScript;
class RandomPoint;

class EnemyScript final : public SpinnerScript {
 public:
  /// Below the height it rests at, past the rim or over a hole: off the platform.
  static constexpr float kFallDepth = 0.04f;
  /// At 60 frames a second, the frame in a row below the reference that takes the fall.
  static constexpr int kFallFrames = 3;
  /// Game seconds in a row below the reference that make a fall, at every frame rate.
  static constexpr float kFallConfirm = static_cast<float>(kFallFrames - 1) / 60.0f;
  static constexpr int kFreshAggressivity = 30;
  static constexpr int kAggressivityPerKill = 10;
  static constexpr float kPowerAfterKill = 1400.0f;
  static constexpr float kBackThreshold = -0.4f;
  static constexpr float kPushStepPerKill = -0.1f;
  static constexpr int kHoleTestsInARow = 3;  ///< the assignment after this many tested ones goes untested
  static constexpr float kGoalLifetime = 5.0f;
  static constexpr float kWaypointReached = 1.0f;
  static constexpr float kSpinnerReached = 0.8f;
  static constexpr float kFallenHeight = -0.5f;
  /// Metres from the platform's centre (horizontally) beyond which a spinner is as good as
  /// fallen: no path is planned to it or from it (the widest arena is 42 m across).
  static constexpr float kFarOutside = 200.0f;
  static constexpr float kSinkBelow = -2.0f;  ///< a frozen body above this height sinks 3 units
  static constexpr float kSink = 3.0f;
  static constexpr float kExtraImpactDur = 0.1f;
  static constexpr const char* kRandomChangeGoal = "RandomChangeGoal";

  EnemyScript();

  bool alive = false;  ///< steering is active
  Handle<PlayerScript> lastPlayer;
  Handle<EnemyScript> lastEnemy;
  int randomTargetSafeCounter = 0;
  Handle<RandomPoint> randomTarget;
  NavPath path;
  Vec3 nextPoint;
  bool playerTouch = false;
  int aggressivity = 0;
  bool focusPoint = false;  ///< true: the goal is a wander point; false: a spinner
  int posPath = 0;
  float distanceToNext = 0;
  float initY = 0;  ///< the fall test's reference: the height the bot rests at on the platform
  int flag = 0;
  Handle<TextLabel> nameText;
  uint32_t holeLayer = Layers::Mask(Layers::Hole);
  Handle<NavMeshAgent> nma;
  double lastTargetTime = 0;
  Vec3 savedVel;
  double belowSince = -1;    ///< game time the bot went below its reference, -1 while it is not
  int changePointCalls = 0;  ///< how often the goal was dropped (read by tests and tools)

  Node* target() const { return _target.Get(); }
  /// Sets the goal; a goal across a hole is swapped for a spinner (every fifth one goes untested).
  void SetTarget(Node* t);

  /// Picks a new goal: a wander point with probability (100 - aggressivity) %, always when
  /// `forcePoint`, never when `seekPoint` is false; otherwise a spinner.
  void ChangeGoal(bool forcePoint, bool seekPoint);
  /// Cancels the pending random goal change and picks a new goal.
  void ChangePoint();
  /// Heads for a wander point.
  void SeekPoint();
  /// Heads for a wander point and changes goal again 2 to 5 s later.
  void TargetPointNotFalling();
  void RandomChangeGoal() { ChangeGoal(false, true); }
  /// Growth after a kill; `value` is the victim's own kill count.
  void IncreaseStrong(int value);
  void Explode() override;
  /// Steering is off because no goal could be found (the bot still falls and counts).
  bool Idle() const { return idle_; }
  bool Dead() const { return dead_; }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void GameStateChanged(GameState state);
  void TakeSkin();
  void UseSurface();
  /// The fall test: true while the bot has left the platform (it steers not at all then); once it
  /// has been off for kFallConfirm, that is its fall.
  bool FallTest();
  /// The fall test's reference: the height the bot rests at on the level top where it is, taken
  /// the first time it is over it and again when play starts (`again`).
  void TakeRestingHeight(bool again);
  bool FarOutside(Vec3 position) const;
  bool WatchedBeforePlay() const;
  void Chase();
  void Wander();
  void AdvanceWaypoint();
  void Face();
  void HitBySpinner(const Collision& collision, Node& other);
  void Die();
  void CreditKill();
  void FreezeAfterFall() override;
  bool DrivesOnSteps() const override { return alive && !dead_ && !idle_; }

  Handle<Node> _target;
  bool idle_ = false;
  bool hasRestingHeight_ = false;  ///< the bot has been over the platform's top: initY is its resting height
  bool dead_ = false;
};

}  // namespace sf
