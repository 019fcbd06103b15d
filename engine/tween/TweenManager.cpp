/*
 * Keeps the tweens in one flat list and steps each top-level one once per Update. Creation appends
 * to the list and only Compact, at the end of Update, removes from it, so loops that fix their
 * count first can run while callbacks append. Ended and adopted tweens therefore linger for a
 * while, and each loop has to skip them.
 */
#include "engine/tween/TweenManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenSequence.h"

namespace sf {

namespace {

// A frame's delta that is not a time (negative, NaN, infinite) moves nothing.
double ValidDelta(float dt) { return std::isfinite(dt) && dt > 0 ? dt : 0.0; }

}  // namespace

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() = default;

SequenceRef TweenManager::Sequence() {
  // The manager pointer handed over is what a sequence later compares before it adopts a tween, so
  // tweens of two managers cannot be mixed.
  auto sequence = std::make_shared<TweenSequence>(this, defaultIgnoreTimeScale_);
  tweens_.push_back(sequence);
  return SequenceRef(sequence);
}

TweenRef TweenManager::ShakePosition(Random& random, std::function<Vec3()> getter,
                                     std::function<void(const Vec3&)> setter, float duration, Vec3 strength,
                                     int vibrato, float randomness, bool fadeOut) {
  // The empty TweenRef returned here accepts every call as a no-op, so a chain of settings still
  // works.
  if (!CheckAccess(getter != nullptr, setter != nullptr, "ShakePosition")) return {};
  return Add(std::make_shared<ShakeTween>(this, std::move(getter), std::move(setter), duration, strength,
                                          random, vibrato, randomness, fadeOut, defaultEase_,
                                          defaultIgnoreTimeScale_));
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
  // A nested run would step tweens twice and compact the list under the outer loop's indices.
  if (updating_) {
    Log::Warn("Tween: Update called from inside a tween callback, ignored");
    return;
  }
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  };
  updating_ = true;
  // Clears the flag on every way out, an exception from a callback included.
  Guard guard{updating_};
  const double scaled = ValidDelta(scaledDt);
  const double unscaled = ValidDelta(unscaledDt);
  // Index loop over the tweens present now: callbacks may append to the list
  // (new tweens wait for the next update) and the local copy keeps a tween
  // alive while its own callbacks run.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    const std::shared_ptr<Tween> tween = tweens_[i];
    // Tested when the tween's turn comes, so one killed, paused or adopted by an earlier callback
    // of this frame is skipped. A paused tween's delay stands still too.
    if (!tween->IsActive() || tween->nested() || tween->paused_) continue;
    tween->Step(tween->IgnoresTimeScale() ? unscaled : scaled);
  }
  Compact();
}

int TweenManager::KillTarget(const void* target, bool complete) {
  if (!target) {
    Log::Warn("Tween: KillTarget needs a target, ignored");
    return 0;
  }
  int killed = 0;
  // Tweens that callbacks create during the kill lie beyond this count and survive, even with the
  // same target.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    const std::shared_ptr<Tween> tween = tweens_[i];
    if (!tween->IsActive() || tween->nested()) continue;
    // A matching sequence counts as one and ends its children itself; only one that does not match
    // is searched inside.
    if (tween->Target() == target) {
      tween->Kill(complete);
      ++killed;
    } else {
      killed += tween->KillNested(target, complete);
    }
  }
  return killed;
}

void TweenManager::KillAll(bool complete) {
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    const std::shared_ptr<Tween> tween = tweens_[i];
    if (tween->IsActive() && !tween->nested()) tween->Kill(complete);
  }
}

// Paused and delayed tweens count; ended ones still in the list do not.
size_t TweenManager::ActiveCount() const {
  size_t active = 0;
  for (const auto& tween : tweens_) {
    if (tween->IsActive() && !tween->nested()) ++active;
  }
  return active;
}

bool TweenManager::CheckAccess(bool hasGetter, bool hasSetter, const char* what) {
  if (hasGetter && hasSetter) return true;
  Log::Warnf("Tween: {} needs both a getter and a setter, no tween made", what);
  return false;
}

TweenRef TweenManager::Add(std::shared_ptr<Tween> tween) {
  // Made before the move below empties the pointer.
  TweenRef ref(tween);
  tweens_.push_back(std::move(tween));
  return ref;
}

void TweenManager::Compact() {
  // An adopted child lives on through the shared pointer in its sequence's element list.
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->IsActive() || t->nested(); });
}

}  // namespace sf
