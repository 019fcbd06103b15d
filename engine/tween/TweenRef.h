// The caller's hold on a tween: a small value that stays safe to use for as
// long as it lives. Once the tween has completed or been killed (or its
// manager is gone) every call is a no-op and IsActive() is false; a default
// TweenRef refers to nothing and behaves the same. Settings chain:
//   tweens.To(get, set, 1.0f, 0.4f).SetEase(Ease::OutBack).SetDelay(0.2f);
// Timing settings (delay, loops, relative, From) only take effect before the
// tween starts; inside a sequence the sequence owns the timing, so they and
// Pause/Play/Complete are refused there with a warning.
#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace sf {

class Tween;

class TweenRef {
 public:
  TweenRef() = default;
  explicit TweenRef(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

  TweenRef& SetEase(Ease ease);
  /// Seconds to wait before the start value is read and playback begins.
  TweenRef& SetDelay(float seconds);
  /// true: runs on unscaled time, so it plays on at time scale 0.
  TweenRef& SetUpdate(bool ignoreTimeScale);
  /// count rounds in all (-1: forever); Yoyo plays every other round backwards.
  TweenRef& SetLoops(int count, LoopType type = LoopType::Restart);
  /// The end value given is an offset from the start value.
  TweenRef& SetRelative(bool relative = true);
  /// Jumps now to the value given and animates back to the current one.
  TweenRef& From();
  /// An id (usually the animated object) for TweenManager::KillTarget.
  TweenRef& SetTarget(const void* target);
  /// Checked before every step: once it returns false the tween ends
  /// silently, without touching the value or firing any callback again.
  TweenRef& SetLink(std::function<bool()> alive);
  TweenRef& OnStart(std::function<void()> fn);
  TweenRef& OnUpdate(std::function<void()> fn);
  TweenRef& OnComplete(std::function<void()> fn);
  /// Fires once when the tween ends for good: after OnComplete, or when killed.
  TweenRef& OnKill(std::function<void()> fn);

  /// Stops the tween; complete = true first jumps to the end and fires OnComplete.
  void Kill(bool complete = false);
  /// Jumps to the end value, fires OnComplete and ends (an endless tween ends its current round).
  void Complete();
  void Pause();
  void Play();

  bool IsActive() const;
  /// Active and not paused (inside a sequence: its sequence is playing).
  bool IsPlaying() const;
  /// Seconds played after the delay; includeLoops = false: within the current round.
  float Elapsed(bool includeLoops = true) const;
  /// One round, or all rounds (infinity when endless); 0 once inactive.
  float Duration(bool includeLoops = false) const;

 protected:
  /// The tween while it is active, else null.
  std::shared_ptr<Tween> Lock() const;

 private:
  friend class SequenceRef;  // hands the tweens of other refs to its sequence
  std::weak_ptr<Tween> tween_;
};

}  // namespace sf
