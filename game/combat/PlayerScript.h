// PlayerScript: the player's spinner. The drag joystick turns it towards the
// finger and it drives forward with a capped speed; contacts with bots and
// hazards open a short impact window in which it is pushed instead of driven;
// the bot that touched it last is remembered for 2 s so a fall can be
// credited; each kill it is credited with makes it bigger, stronger and
// faster. It detects its own fall, runs the death, win and revive sequences,
// swaps its body model when the player picks a skin, and tells the spawner
// (OnDie, OnRevive), the game manager, the screens and the camera.
#pragma once

#include <string>

#include "engine/core/EventList.h"
#include "engine/core/Math.h"
#include "game/combat/SpinnerScript.h"
#include "game/match/GameState.h"
#include "game/match/MatchLinks.h"
#include "game/match/SpinnerPalettes.h"

namespace sf {

class EnemyScript;

class PlayerScript final : public SpinnerScript, public RevivablePlayer {
 public:
  /// Below the height it rests at, past the rim or over a hole: off the platform.
  static constexpr float kFallDepth = 0.1f;
  static constexpr float kBackThreshold = -0.6f;
  static constexpr float kPushStepPerKill = -0.15f;
  static constexpr float kGrowthStrong = 50.0f;
  static constexpr float kGrowthSpeed = 0.4f;
  static constexpr float kReviveWait = 3.0f;  // real time
  static constexpr float kCrownScale = 0.8f;
  static constexpr float kCrownTime = 0.5f;

  PlayerScript();

  EventList<Node*> OnRevive;
  std::string lastEnemyName;  ///< the bot that touched this spinner within the last 2 s, "" when none
  Handle<EnemyScript> lastEnemy;
  bool canMove = true;  ///< driving and the fall test are active
  int fakeKill = 0;     ///< kill units inherited from victims
  /// Where a revive puts the spinner; its height is the fall test's reference, the height the
  /// spinner rests at on the platform's top.
  Vec3 spawnPoint;
  Quat initialRotation;
  Prefab winEffectPrefab, addPointTextPrefab;
  float boostPower = 1000;
  Palette colors;
  bool isPressed = false;

  /// Shows skin `index`, painted with one of the player's palettes of that skin.
  void ChangeGfx(int index);
  /// The number of skins the spinner can show.
  int NumGfx() const { return static_cast<int>(gfxs.size()); }
  /// Fallen or blown up, and not revived since.
  bool Dead() const { return dead_; }
  /// Growth after a kill; `value` is the victim's own kill count.
  void IncreaseStrong(int value);
  void Explode() override;
  void Revive();
  void RevivePlayer() override { Revive(); }
  /// The joystick's drag handler: turns the spinner to look at `mover` (and lets it move once play started).
  void Steer(Node& mover);
  void BoostPlayer(float valueBoost);
  void BoostSpeed();
  void StopMove();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnCollisionEnter(const Collision& collision) override;

 protected:
  bool DrivesOnSteps() const override { return canMove && !dead_; }

 private:
  void GameStateChanged(GameState state);
  void ReadPress();
  void HitByBot(const Collision& collision, Node& bot);
  void Fall();
  void Die();
  void ReportDeath();
  void Won();
  /// Turns the spinner (placed back by a revive) to head for the platform centre, at rest.
  void FaceArenaCentre();
  void ShowPointText(int value);
  Node* MainCamera() const;
  bool dead_ = false;
  RoutineHandle reviveWait_;
};

}  // namespace sf
