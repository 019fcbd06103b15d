// SpinnerScript: what the player's spinner and the bots have in common. It
// holds the shared tuning (power, speed cap, strength, impact window), the
// effect templates and the spinner's parts, and runs the shared rules: the
// drive with its speed cap, the impact window (one named pending call,
// "CancelLimit", cancelled and scheduled again by every contact), the 2-s
// memory of who touched the spinner last, the hazard bounce and the timed
// steps after a fall (splash at 0.9 s, body freeze at 1.5 s, game time).
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/EventList.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/physics/CollisionHandler.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/SpinnerParts.h"

namespace sf {

class Haptics;
class MatchCamera;

/// Where a spinner was when it was declared out.
struct OutSpot {
  Vec3 position;
  /// Inside the platform's outline and within kOnPlatformBand of the height it rests at there:
  /// an out declared here would be a false one (the lab counts them).
  bool onPlatform = false;
  static constexpr float kOnPlatformBand = 0.3f;
};

class SpinnerScript : public Behaviour, public CollisionHandler {
 public:
  static constexpr float kKillMemory = 2.0f;
  static constexpr float kSplashDelay = 0.9f;
  static constexpr float kFreezeDelay = 1.5f;
  static constexpr const char* kCancelLimit = "CancelLimit";

  EventList<Node*> OnDie;  ///< raised with the spinner's object when it falls or explodes
  int countKill = 0;
  bool limitSpeed = true;  ///< false inside an impact window: no drive, no cap
  float impactDur = 0;
  float impactToAdd = 0;
  float maxSpeed = 7;
  float strong = 0;
  float power = 100;
  Color primaryColor = Color::White();

  // Templates (set by the spinner's object template; no builder means no effect)
  Prefab splashEffect, explosionEffectPrefab, explodePrefab, sizeIncreaseEffectPrefab;
  std::vector<Prefab> gfxs;  ///< body models by skin index

  Handle<AudioSource> mAudio;
  Handle<Rigidbody> rb;
  SpinnerParts parts;
  RoutineHandle nullEnemy;  ///< the running kill-memory wait
  /// Where the spinner was declared out (a fall or a blast); nothing while it is in play.
  std::optional<OutSpot> outSpot;

  /// Instant death by a hazard's blast.
  virtual void Explode() = 0;
  /// Ends the impact window: driving and the cap resume, the fire trails stop.
  virtual void CancelLimit();

 protected:
  /// Finds the rigid body, the audio source and the named children.
  void TakeParts();
  /// One frame of driving: forward x power while not in an impact window, then the cap.
  void DriveAndCap();
  /// Ends a running impact window at once and caps the speed.
  void EndImpactWindow();
  /// Starts an impact window of `impactDur` seconds.
  void OpenImpactWindow();
  /// Starts the 2-s memory again; `forget` runs when it ends.
  void RestartKillMemory(std::function<void()> forget);
  void PlayImpactSound();
  /// The impact burst at the first contact point (the spinner's position when there is none).
  void ImpactBurst(const Collision& collision);
  /// A hazard contact: sound, the window ended, the burst and the bounce straight back.
  void HazardBounce(const Collision& collision);
  /// Schedules the splash and the body freeze of a fall.
  void ScheduleFallSteps();
  /// The body freeze 1.5 s after a fall.
  virtual void FreezeAfterFall();
  void StopFallSteps();

  Haptics* GetHaptics() const;
  MatchCamera* Camera() const;

 private:
  RoutineHandle splashRoutine_, freezeRoutine_;
};

}  // namespace sf
