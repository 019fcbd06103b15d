// SpinnerScript: what the player's spinner and the bots have in common. It
// holds the shared tuning (power, speed cap, strength, impact window), the
// effect templates and the spinner's parts, and runs the shared rules: the
// drive with its speed cap (asked for by the frame, done on every physics
// step, so it drives alike at every frame rate), the fall test (out only once
// the spinner has really left the platform), the impact window (one pending
// end, CancelLimit, moved again by every contact and counted in physics time
// from the step the contact came in, so it lasts as long at every frame rate), the 2-s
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
#include "game/combat/HeadingTrack.h"
#include "game/combat/SpinnerParts.h"
#include "game/match/ArenaLayout.h"

namespace sf {

class Haptics;
class MatchCamera;

/// Where a spinner was when it was declared out.
struct OutSpot {
  Vec3 position;
  bool blast = false;  ///< blown up by a hazard's blast, wherever it stood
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
  /// The live ball's radius at the spinner's present size (0 without one).
  float BallRadius() const;

  void FixedUpdate() override;
  void LateUpdate() override;

 protected:
  /// Turns the spinner to `heading` this frame. Each physics step takes the heading at its own
  /// time, turned evenly between the headings of the frames around it, so the steps of a long
  /// frame follow the way between two frames' aims instead of holding one heading for all of
  /// them; after the steps it holds `heading`. A spinner steered by the same finger thus drives
  /// the same track at every frame rate.
  void FaceThisFrame(const Quat& heading);
  /// Finds the rigid body, the audio source and the named children.
  void TakeParts();
  /// This frame the spinner drives: on each physics step of the frame, while not in an impact
  /// window, its speed is capped and forward x power is added. At 60 frames a second that is
  /// what adding forward x power x frame time x 2 and capping once a frame gives on average;
  /// done per step it gives the same at every frame rate (a long frame's several steps are
  /// each capped, none carries the whole frame's push).
  void DriveAndCap();
  /// Whether the spinner may still drive on this frame's physics steps (not dead, not frozen).
  virtual bool DrivesOnSteps() const = 0;
  /// The fall test both kinds of spinner share. Wherever the platform's top is under the
  /// spinner it is out only once it has sunk under the top itself: resting, bumped up, pressed
  /// into the platform or sliding over the rounded rim, it is never out. Past the rim or over a
  /// hole it is out once it is `depth` below `reference`, the height it rested at when play
  /// began (RestingHeightHere then: a spinner grown since rests higher, and crossing a hole
  /// narrower than itself dips without falling). Without an arena the plain height rule holds.
  bool LeftPlatform(float reference, float depth) const;
  /// The height the spinner rests at on the platform's level top where it is; nothing on the
  /// rounded rim, past it, over a hole or without an arena.
  std::optional<float> RestingHeightHere() const;
  /// Keeps where the spinner is now as the place it was declared out.
  void RecordOut(bool blast);
  /// Ends a running impact window at once and caps the speed.
  void EndImpactWindow();
  /// Starts an impact window of `impactDur` seconds.
  void OpenImpactWindow();
  /// No drive and no cap for `seconds` of physics time from the step reached now (a contact's),
  /// then CancelLimit; a later window replaces a running one.
  void OpenLimitWindow(float seconds);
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
  std::optional<PlatformGround> TopUnder(Vec3 spot) const;
  RoutineHandle splashRoutine_, freezeRoutine_;
  uint64_t driveFrame_ = 0;            ///< the frame whose physics steps drive (0: none yet)
  std::optional<double> limitEndsAt_;  ///< the physics time the running window ends at
  uint64_t faceFrame_ = 0;             ///< the last frame the spinner was turned
  HeadingTrack headings_;
};

}  // namespace sf
