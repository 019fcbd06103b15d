/*
 * Runs the shared movement, contact and fall rules, split between frames and physics steps.
 * DriveAndCap and FaceThisFrame stamp the current frame number, and FixedUpdate acts on a stamp
 * only while it matches the frame, so a request lapses by itself. An impact window suspends the
 * drive through limitSpeed and limitEndsAt_ until FixedUpdate finds its time is up. TakeParts has
 * to run first, since the drive and the ball radius rely on what it finds.
 */
#include "game/combat/SpinnerScript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Haptics.h"
#include "game/combat/SpinnerDrive.h"
#include "game/match/ArenaLayout.h"
#include "game/match/MatchLinks.h"
#include "game/match/Sound.h"

namespace sf {

void SpinnerScript::TakeParts() {
  Node& root = GetNode();
  rb = root.GetBehaviour<Rigidbody>();
  // An audio source assigned beforehand is kept, whereas the body is looked up afresh.
  if (!mAudio) mAudio = root.GetBehaviour<AudioSource>();
  parts.Find(root);
  if (!rb) Log::Warnf("Spinner '{}' has no rigid body: it cannot move", root.Name());
}

void SpinnerScript::DriveAndCap() { driveFrame_ = GetWorld().GetClock().FrameCount(); }

void SpinnerScript::FaceThisFrame(const Quat& heading) {
  const Clock& clock = GetWorld().GetClock();
  const uint64_t frame = clock.FrameCount();
  // Not turned on the frame before: it held its heading until this frame began.
  headings_.Add(clock.Time(), heading, clock.Time() - clock.DeltaTime(), GetNode().Rotation());
  faceFrame_ = frame;
  GetNode().SetRotation(heading);
}

void SpinnerScript::FixedUpdate() {
  const Clock& clock = GetWorld().GetClock();
  // The heading at the middle of this step, while the spinner is being turned.
  if (faceFrame_ == clock.FrameCount())
    GetNode().SetRotation(headings_.At(clock.FixedTime() - 0.5 * clock.FixedDeltaTime()));
  // The window ends on the first step that starts once it is over.
  constexpr double kRounding = 1e-6;
  // FixedTime minus one step is the step's start. With 0.02 s steps, a 0.1 s window opened at
  // 10.00 ends in the step that reaches 10.12, as that one starts at 10.10. The tolerance keeps
  // rounding from costing an extra step.
  if (limitEndsAt_ && clock.FixedTime() - clock.FixedDeltaTime() >= *limitEndsAt_ - kRounding) {
    // Cleared before the virtual CancelLimit, so a window opened by an override would survive.
    limitEndsAt_.reset();
    CancelLimit();
  }
  if (driveFrame_ != clock.FrameCount() || !limitSpeed || !DrivesOnSteps()) return;
  Rigidbody* body = rb.Get();
  if (!body) return;
  // Capping comes before the push, so a step can end slightly above maxSpeed until the next driven
  // step trims it.
  SpinnerDrive::CapSpeed(*body, maxSpeed);
  SpinnerDrive::Drive(*body, GetNode().Forward(), power, clock.FixedDeltaTime());
}

void SpinnerScript::LateUpdate() {
  const Clock& clock = GetWorld().GetClock();
  if (faceFrame_ == clock.FrameCount()) GetNode().SetRotation(headings_.At(clock.Time()));
}

float SpinnerScript::BallRadius() const {
  auto* ball = dynamic_cast<const SphereCollider*>(parts.gfxCol.Get());
  if (!ball) return 0;
  Vec3 scale = ball->GetNode().LossyScale();
  // The largest axis sets the size: radius 0.5 at scale (1.2, 1.14, 1.2) gives 0.6.
  return ball->radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

std::optional<PlatformGround> SpinnerScript::TopUnder(Vec3 spot) const {
  auto* arena = GetWorld().Find<ArenaLayout>();
  return arena ? arena->TopAt(spot) : std::nullopt;
}

std::optional<float> SpinnerScript::RestingHeightHere() const {
  std::optional<PlatformGround> top = TopUnder(GetNode().Position());
  return top && top->level ? std::optional<float>(top->height + BallRadius()) : std::nullopt;
}

// With reference 1.0 and depth 0.5, a height of 0.6 is in play at once. At 0.4 the top decides:
// out under a top at 0.45, in play over one at 0.3, out where there is none.
bool SpinnerScript::LeftPlatform(float reference, float depth) const {
  const Vec3 at = GetNode().Position();
  // Under the top it would be far below its reference: at or above `reference - depth` it is in
  // play wherever it is, and no ray is needed (the common case, every frame).
  if (at.y >= reference - depth) return false;
  std::optional<PlatformGround> top = TopUnder(at);
  if (top) return at.y < top->height;
  return at.y < reference - depth;
}

void SpinnerScript::RecordOut(bool blast) {
  OutSpot spot;
  spot.position = GetNode().Position();
  spot.blast = blast;
  std::optional<PlatformGround> top = TopUnder(spot.position);
  // For a top at 0 and a radius of 0.5, a centre at 0.2 or higher counts as on the platform.
  spot.onPlatform = top && spot.position.y >= top->height + BallRadius() - OutSpot::kOnPlatformBand;
  outSpot = spot;
}

void SpinnerScript::CancelLimit() {
  limitSpeed = true;
  parts.StopFireTrails();
}

void SpinnerScript::EndImpactWindow() {
  limitEndsAt_.reset();
  CancelLimit();
  // Speed gained while the cap was off is cut here, without waiting for a driven step.
  if (Rigidbody* body = rb.Get()) SpinnerDrive::CapSpeed(*body, maxSpeed);
}

void SpinnerScript::OpenImpactWindow() { OpenLimitWindow(impactDur); }

void SpinnerScript::OpenLimitWindow(float seconds) {
  limitSpeed = false;
  limitEndsAt_ = GetWorld().GetClock().FixedTime() + seconds;
}

void SpinnerScript::RestartKillMemory(std::function<void()> forget) {
  // Without this, an older wait would forget a newer contact early: touches at 0 s and 1.5 s must
  // be forgotten at 3.5 s, not 2 s.
  if (nullEnemy) StopRoutine(nullEnemy);
  nullEnemy = StartRoutine(Delay(kKillMemory, std::move(forget)));
}

void SpinnerScript::PlayImpactSound() {
  if (!Sound::soundOn) return;
  if (AudioSource* audio = mAudio.Get()) audio->Play();
}

void SpinnerScript::ImpactBurst(const Collision& collision) {
  Vec3 at = collision.contacts.empty() ? GetNode().Position() : collision.contacts.front().point;
  SpinnerParts::Spawn(GetWorld(), explosionEffectPrefab, at, Quat{});
}

void SpinnerScript::HazardBounce(const Collision& collision) {
  PlayImpactSound();
  // The cap is applied before the bounce is added, so leftover impact speed does not weigh against
  // the push back.
  EndImpactWindow();
  ImpactBurst(collision);
  if (Rigidbody* body = rb.Get())
    SpinnerDrive::Push(*body, GetNode().Forward(), -SpinnerDrive::kHazardBounce);
}

void SpinnerScript::ScheduleFallSteps() {
  // Dropping the pending steps first keeps a second fall from splashing or freezing twice.
  StopFallSteps();
  splashRoutine_ =
      StartRoutine(Delay(kSplashDelay, [this] { SpinnerParts::Splash(GetNode(), splashEffect); }));
  freezeRoutine_ = StartRoutine(Delay(kFreezeDelay, [this] { FreezeAfterFall(); }));
}

void SpinnerScript::StopFallSteps() {
  if (splashRoutine_) StopRoutine(splashRoutine_);
  if (freezeRoutine_) StopRoutine(freezeRoutine_);
  splashRoutine_ = {};
  freezeRoutine_ = {};
}

void SpinnerScript::FreezeAfterFall() {
  if (Rigidbody* body = rb.Get()) parts.FreezeBody(*body);
}

Haptics* SpinnerScript::GetHaptics() const { return GetWorld().Find<Haptics>(); }
MatchCamera* SpinnerScript::Camera() const { return GetWorld().Find<MatchCamera>(); }

}  // namespace sf
