/*
 * Holds the movement, impact and fall steps built on SpinnerDrive and SpinnerParts. TakeParts
 * comes first, since the other methods use the body, sound and children it finds. The flag
 * limitSpeed links the rest: OpenImpactWindow clears it so that a push can exceed the speed cap,
 * and CancelLimit sets it again when the timer runs out or EndImpactWindow cuts the window short.
 */
#include "game/combat/SpinnerScript.h"

#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "engine/platform/Haptics.h"
#include "game/combat/SpinnerDrive.h"
#include "game/match/MatchLinks.h"
#include "game/match/Sound.h"

namespace sf {

void SpinnerScript::TakeParts() {
  Node& root = GetNode();
  rb = root.GetBehaviour<Rigidbody>();
  // An audio source assigned beforehand is kept.
  if (!mAudio) mAudio = root.GetBehaviour<AudioSource>();
  parts.Find(root);
  if (!rb) Log::Warnf("Spinner '{}' has no rigid body: it cannot move", root.Name());
}

void SpinnerScript::DriveAndCap() {
  Rigidbody* body = rb.Get();
  // During an impact window the spinner is neither driven nor capped, so the push alone carries
  // it.
  if (!body || !limitSpeed) return;
  SpinnerDrive::Drive(*body, GetNode().Forward(), power, GetWorld().GetClock().DeltaTime());
  if (limitSpeed) SpinnerDrive::CapSpeed(*body, maxSpeed);
}

void SpinnerScript::CancelLimit() {
  limitSpeed = true;
  parts.StopFireTrails();
}

void SpinnerScript::EndImpactWindow() {
  // A timer left pending could close a later window too early.
  CancelInvoke(kCancelLimit);
  CancelLimit();
  if (Rigidbody* body = rb.Get()) SpinnerDrive::CapSpeed(*body, maxSpeed);
}

void SpinnerScript::OpenImpactWindow() {
  limitSpeed = false;
  Invoke(kCancelLimit, impactDur, [this] { CancelLimit(); });
}

void SpinnerScript::RestartKillMemory(std::function<void()> forget) {
  // Each call restarts the wait, so the memory is cleared kKillMemory after the latest call.
  if (nullEnemy) StopRoutine(nullEnemy);
  nullEnemy = StartRoutine(Delay(kKillMemory, std::move(forget)));
}

void SpinnerScript::PlayImpactSound() {
  if (!Sound::soundOn) return;
  if (AudioSource* audio = mAudio.Get()) audio->Play();
}

void SpinnerScript::ImpactBurst(const Collision& collision) {
  // A collision without contact points puts the burst at the spinner's centre.
  Vec3 at = collision.contacts.empty() ? GetNode().Position() : collision.contacts.front().point;
  SpinnerParts::Spawn(GetWorld(), explosionEffectPrefab, at, Quat{});
}

void SpinnerScript::HazardBounce(const Collision& collision) {
  PlayImpactSound();
  // The speed is capped before the push below, so the bounce works against at most maxSpeed.
  EndImpactWindow();
  ImpactBurst(collision);
  if (Rigidbody* body = rb.Get())
    SpinnerDrive::Push(*body, GetNode().Forward(), -SpinnerDrive::kHazardBounce);
}

void SpinnerScript::ScheduleFallSteps() {
  // A repeated fall starts both waits afresh instead of splashing and freezing twice.
  StopFallSteps();
  splashRoutine_ =
      StartRoutine(Delay(kSplashDelay, [this] { SpinnerParts::Splash(GetNode(), splashEffect); }));
  // A spinner put back into play before this delay ends needs StopFallSteps, or the pending freeze
  // would still stop it.
  freezeRoutine_ = StartRoutine(Delay(kFreezeDelay, [this] { FreezeAfterFall(); }));
}

void SpinnerScript::StopFallSteps() {
  if (splashRoutine_) StopRoutine(splashRoutine_);
  if (freezeRoutine_) StopRoutine(freezeRoutine_);
  // Cleared handles make a second call do nothing.
  splashRoutine_ = {};
  freezeRoutine_ = {};
}

void SpinnerScript::FreezeAfterFall() {
  if (Rigidbody* body = rb.Get()) parts.FreezeBody(*body);
}

Haptics* SpinnerScript::GetHaptics() const { return GetWorld().Find<Haptics>(); }
MatchCamera* SpinnerScript::Camera() const { return GetWorld().Find<MatchCamera>(); }

}  // namespace sf
