// The playhead shared by every kind of tween: delay, duration, loops (restart
// or yoyo), pause, the update mode (scaled or unscaled time), a target id for
// bulk kills, a link that silently stops the tween once its object is gone,
// and the start/update/complete/kill callbacks. Derived kinds (a value tween,
// a sequence, a shake) only say how to read their start and how to show a
// point of their content; the playhead promises:
//  - the start is read once, when playback begins after the delay;
//  - the end of the last loop is shown exactly (no float drift) and fires
//    OnComplete once; leftover time of a loop carries into the next one;
//  - a callback may kill, complete or create tweens, this one included: the
//    playhead notices and stops what it was doing;
//  - once the link reports false, nothing of the tween runs again, not even
//    a callback.
// Game code never holds a Tween: it gets a TweenRef from the TweenManager.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace sf {

class TweenManager;
class TweenSequence;

/// A move of the playhead inside one pass over a tween's content. `from` and
/// `to` are content times (seconds from the content's start; `to` < `from`
/// on a yoyo's way back), `fraction` is `to` over the content length, and
/// `fromInclusive` says the pass begins afresh at `from` (marks placed exactly
/// there are reached). A `jump` repositions without passing marks.
struct TweenSpan {
  double from = 0;
  double to = 0;
  float fraction = 0;
  bool fromInclusive = false;
  bool jump = false;
};

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Callback = std::function<void()>;
  using Link = std::function<bool()>;

  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  void SetEase(Ease ease);
  /// Seconds to wait before the start is read and playback begins.
  void SetDelay(float seconds);
  /// True: advance by unscaled time, so the tween runs at time scale 0.
  void SetIgnoreTimeScale(bool ignore);
  /// count rounds in all (-1: forever; 0 and 1 play once).
  void SetLoops(int count, LoopType type);
  /// The end value is an offset from the start value.
  void SetRelative(bool relative);
  /// Jump now to the given value and animate back to the current one.
  void From();
  void SetTarget(const void* target) { target_ = target; }
  /// While set, checked before every step: false ends the tween silently.
  void SetLink(Link alive) { link_ = std::move(alive); }
  void OnStart(Callback fn) { onStart_ = std::move(fn); }
  void OnUpdate(Callback fn) { onUpdate_ = std::move(fn); }
  void OnComplete(Callback fn) { onComplete_ = std::move(fn); }
  /// Fires once when the tween ends for good: after OnComplete, or when killed.
  void OnKill(Callback fn) { onKill_ = std::move(fn); }

  /// Ends the tween; complete = true first jumps to the end and fires OnComplete.
  void Kill(bool complete);
  /// Jumps to the end (an endless tween: the end of its current round) and ends.
  void Complete();
  void Pause();
  void Play();

  bool IsActive() const { return !ended_; }
  /// Active, not paused, and (inside a sequence) its sequence is playing.
  bool IsPlaying() const;
  /// Seconds played after the delay: all rounds, or only the current one.
  double Elapsed(bool includeLoops) const;
  /// One round, or all of them (infinity for an endless tween).
  double Duration(bool includeLoops) const;
  const void* Target() const { return target_; }
  bool IgnoresTimeScale() const { return ignoreTimeScale_; }

 protected:
  Tween(const TweenManager* owner, float duration, Ease ease, bool ignoreTimeScale);

  /// Reads the start of the content (called once, when playback begins).
  virtual void Begin() = 0;
  /// Shows the content at span.to.
  virtual void Seek(const TweenSpan& span) = 0;
  /// Repositions the content at a loop restart (to 0 going forward, to the
  /// end going back); the next Seek shows the result.
  virtual void Jump(double /*contentTime*/) {}
  /// Applies From(); kinds without a single end value refuse it.
  virtual void MakeFrom();
  /// Kinds with an end value accept SetRelative.
  virtual bool AcceptsRelative() const { return false; }
  virtual void RelativeChanged() {}
  virtual bool UsesEase() const { return true; }
  /// Called once when the tween ends; a sequence ends its children.
  virtual void Ended(bool /*silent*/) {}
  /// Kills tweens inside this one that carry the target; returns how many.
  virtual int KillNested(const void* /*target*/, bool /*complete*/) { return 0; }
  /// "tween", "sequence", "shake": names the kind in warnings.
  virtual const char* KindName() const = 0;

  Ease ease() const { return ease_; }
  bool relative() const { return relative_; }
  bool untouched() const { return !stepped_ && !started_; }
  bool nested() const { return nested_; }
  uint64_t epoch() const { return epoch_; }
  const TweenManager* owner() const { return owner_; }
  /// True when something (a callback, a kill) moved or ended the tween since epoch() was `since`.
  bool Interrupted(uint64_t since) const { return epoch_ != since || ended_; }
  bool LinkAlive() const { return !link_ || link_(); }
  void SetContentDuration(double seconds) { duration_ = seconds; }
  /// Slot a child takes in a sequence: its delay plus all its rounds.
  double SlotLength() const;
  /// Runs a callback through a copy, so the callback may replace or end its own tween.
  static void Fire(const Callback& fn);
  /// Logs that a setting was refused, naming this kind of tween.
  void WarnIgnored(const char* what, const char* why) const;

 private:
  friend class TweenManager;
  friend class TweenSequence;

  /// Advances a top-level tween by dt seconds of its own clock.
  void Step(double dt);
  /// Moves a child of a sequence to `localTime` seconds from the start of its
  /// slot (negative: not reached yet); a jump passes no marks.
  void SeekNested(double localTime, bool jump);
  /// Hands the tween to a sequence, which runs its clock from now on.
  void Nest(const std::shared_ptr<Tween>& parent);
  /// Ends the tween; silent skips OnKill (and everything else).
  void End(bool silent);
  bool IsEndless() const { return loops_ < 0; }
  /// Inside a sequence an endless tween plays a single round.
  void PlayOnce() { loops_ = 1; }
  /// Reads the start and fires OnStart; false when a callback took over.
  bool Start();
  /// Jumps to the end (of the current round when endless) and completes.
  void FinishNow();
  /// Moves the playhead to `target` (seconds after the delay, all rounds).
  void MoveTo(double target, bool finish, bool jump);
  bool MoveThroughLoops(double target, uint64_t since, bool jump);
  bool PlayZeroLength(uint64_t since, bool jump);
  void SeekLocal(double newLocal, bool jump);
  void SkipRounds(int64_t rounds);
  void RewindToStart(bool jump);
  bool IsForwardRound(int64_t round) const;
  bool IsLastRound(int64_t round) const { return loops_ >= 0 && round >= loops_ - 1; }
  double FullDuration() const;

  const TweenManager* owner_;
  std::weak_ptr<Tween> parent_;
  double duration_;
  double delay_ = 0;
  double delayElapsed_ = 0;
  int loops_ = 1;  // -1: forever
  LoopType loopType_ = LoopType::Restart;
  Ease ease_;
  bool ignoreTimeScale_;
  bool relative_ = false;
  const void* target_ = nullptr;
  Link link_;
  Callback onStart_, onUpdate_, onComplete_, onKill_;

  // Playhead: position_ seconds after the delay, in round round_ at local_.
  double position_ = 0;
  int64_t round_ = 0;
  double local_ = 0;
  uint64_t epoch_ = 0;  // bumped by every move and by the end
  bool stepped_ = false;
  bool started_ = false;
  bool rendered_ = false;
  bool fromInclusive_ = false;
  bool atEnd_ = false;
  bool beforeStart_ = false;
  bool paused_ = false;
  bool nested_ = false;
  bool ended_ = false;
};

}  // namespace sf
