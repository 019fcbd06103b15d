/*
 * Turns seconds into content positions for every kind of tween. Step (a tween on its own) and
 * SeekNested (a child of a sequence) spend the delay, call Start on first play and hand a target
 * time to MoveTo, which walks the rounds and passes each stretch to the derived kind's Seek as a
 * TweenSpan. Moves, Start and End bump epoch_; code that calls out to Seek or a callback notes the
 * value first and backs out when it has changed, since the playhead then belongs to someone else.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace sf {

namespace {

// A move that crosses more rounds than this skips the surplus in whole pairs
// (two rounds end where they began, for restart and yoyo alike), so a tiny
// looping tween cannot stall a frame after a long hitch.
constexpr int64_t kMaxRoundsPerMove = 1000;

// NaN, infinity and negative times become 0, so the clocks never add them up. A duration of 0 is
// valid and takes the PlayZeroLength path, which avoids dividing by it.
double ValidSeconds(float seconds, const char* what) {
  if (std::isfinite(seconds) && seconds >= 0) return seconds;
  Log::Warnf("Tween: {} {} is not a valid time in seconds, using 0", what, seconds);
  return 0;
}

}  // namespace

Tween::Tween(const TweenManager* owner, float duration, Ease ease, bool ignoreTimeScale)
    : owner_(owner),
      duration_(ValidSeconds(duration, "duration")),
      ease_(ease),
      ignoreTimeScale_(ignoreTimeScale) {}

// ---- settings --------------------------------------------------------------

void Tween::SetEase(Ease ease) {
  if (!UsesEase()) return WarnIgnored("SetEase", "it plays its parts at their own pace");
  ease_ = ease;
}

void Tween::SetDelay(float seconds) {
  // A sequence reads SlotLength when it places the child; a later change would leave its layout
  // stale.
  if (nested_) return WarnIgnored("SetDelay", "its sequence already placed it");
  if (started_) return WarnIgnored("SetDelay", "it has already started");
  delay_ = ValidSeconds(seconds, "delay");
}

void Tween::SetIgnoreTimeScale(bool ignore) {
  if (nested_) return WarnIgnored("SetUpdate", "its sequence runs its clock");
  ignoreTimeScale_ = ignore;
}

void Tween::SetLoops(int count, LoopType type) {
  if (nested_) return WarnIgnored("SetLoops", "its sequence already placed it");
  if (started_) return WarnIgnored("SetLoops", "it has already started");
  if (count < -1) {
    Log::Warnf("Tween: loop count {} is not valid (-1 loops forever), playing once", count);
    count = 1;
  }
  // 0 becomes 1 without a warning, -3 warned above and is 1 by now, and -1 stays as the endless
  // mark.
  loops_ = count == -1 ? -1 : std::max(count, 1);
  loopType_ = type;
}

void Tween::SetRelative(bool relative) {
  if (!AcceptsRelative()) return WarnIgnored("SetRelative", "it has no end value to offset");
  if (started_) return WarnIgnored("SetRelative", "it has already started");
  relative_ = relative;
  RelativeChanged();
}

void Tween::From() {
  if (started_) return WarnIgnored("From", "it has already started");
  MakeFrom();
}

void Tween::MakeFrom() { WarnIgnored("From", "it has no end value to come from"); }

// ---- control ---------------------------------------------------------------

void Tween::Kill(bool complete) {
  if (ended_) return;
  if (!LinkAlive()) return End(true);
  // atEnd_ is already set while OnComplete runs, so Kill(true) from there goes straight to End
  // instead of completing twice.
  if (complete && !atEnd_) {
    FinishNow();
    // A top-level tween was ended by MoveTo; a nested one only reached its end and still needs the
    // End below.
    if (ended_) return;
  }
  End(false);
}

void Tween::Complete() {
  if (ended_) return;
  if (nested_) return WarnIgnored("Complete", "its sequence runs its clock");
  if (!LinkAlive()) return End(true);
  FinishNow();
}

void Tween::Pause() {
  if (nested_) return WarnIgnored("Pause", "its sequence runs its clock");
  paused_ = true;
}

void Tween::Play() {
  if (nested_) return WarnIgnored("Play", "its sequence runs its clock");
  paused_ = false;
}

bool Tween::IsPlaying() const {
  if (ended_ || paused_) return false;
  // A child carries no pause of its own, so the answer comes from the chain of parents. If the
  // parent is gone, the child's own state decides.
  if (auto parent = parent_.lock()) return parent->IsPlaying();
  return true;
}

double Tween::Elapsed(bool includeLoops) const { return includeLoops ? position_ : local_; }

double Tween::Duration(bool includeLoops) const { return includeLoops ? FullDuration() : duration_; }

double Tween::FullDuration() const {
  // Infinity lets the min and clamp calls of the playhead work unchanged for endless tweens.
  return loops_ < 0 ? std::numeric_limits<double>::infinity() : duration_ * loops_;
}

double Tween::SlotLength() const { return delay_ + FullDuration(); }

void Tween::Fire(const Callback& fn) {
  if (!fn) return;
  Callback copy = fn;
  copy();
}

void Tween::WarnIgnored(const char* what, const char* why) const {
  Log::Warnf("Tween: {} on a {} ignored: {}", what, KindName(), why);
}

// ---- playhead --------------------------------------------------------------

void Tween::Step(double dt) {
  if (ended_ || nested_) return;
  // Set even while the delay is still running: from the first step on, untouched() is false and no
  // sequence will adopt this tween.
  stepped_ = true;
  if (!LinkAlive()) return End(true);
  if (!started_) {
    delayElapsed_ += dt;
    if (delayElapsed_ < delay_) return;
    // Time beyond the delay is played at once: with a delay of 0.5, 0.45 already waited and a dt
    // of 0.1, playback starts 0.05 in.
    dt = delayElapsed_ - delay_;
    if (!Start()) return;
  }
  if (dt <= 0 && rendered_) return;  // time stands still: nothing to show again
  MoveTo(position_ + dt, false, false);
}

void Tween::SeekNested(double localTime, bool jump) {
  if (ended_) return;
  if (!LinkAlive()) return End(true);
  if (localTime < delay_) {
    // Moving back before the slot shows the start once; beforeStart_ keeps further seeks there
    // from repeating it.
    if (started_ && !beforeStart_) RewindToStart(jump);
    return;
  }
  bool replay = false;
  if (!started_) {
    if (!Start()) return;
  } else if (beforeStart_) {
    beforeStart_ = false;
    fromInclusive_ = true;
    // The rewind left position_ at 0, so without this flag a return to exactly 0 would look like
    // no move and its marks would be missed.
    replay = true;
  }
  // Past its end a child is held at its full length, so later seeks compare equal below and cost
  // nothing.
  const double t = std::min(localTime - delay_, FullDuration());
  if (rendered_ && !replay && t == position_) return;
  MoveTo(t, false, jump);
}

void Tween::Nest(const std::shared_ptr<Tween>& parent) {
  nested_ = true;
  parent_ = parent;
  // Pause and Play are refused once nested, so a leftover pause would keep IsPlaying false for
  // good.
  paused_ = false;
}

void Tween::End(bool silent) {
  if (ended_) return;
  // Set before anything is called out, so an End from within Ended or OnKill returns at once. The
  // epoch bump stops a move that is still on the stack.
  ended_ = true;
  ++epoch_;
  Ended(silent);
  if (!silent) Fire(onKill_);
}

bool Tween::Start() {
  started_ = true;
  fromInclusive_ = true;
  // Taken after this method's own bump, so only a getter or callback that moves or ends the tween
  // counts as an interruption.
  const uint64_t since = ++epoch_;
  Begin();
  if (Interrupted(since)) return false;
  Fire(onStart_);
  return !Interrupted(since);
}

void Tween::FinishNow() {
  if (!started_ && !Start()) return;
  // An endless tween finishes its current round: in round 3 (counted from 0) of 2 seconds each,
  // the target is 8.
  const double end = IsEndless() ? static_cast<double>(round_ + 1) * duration_ : FullDuration();
  MoveTo(end, true, false);
}

// Shows the target, then fires OnUpdate and, on arrival, OnComplete. `finish` ends an endless
// tween too, which never reports its end by itself.
void Tween::MoveTo(double target, bool finish, bool jump) {
  const uint64_t since = ++epoch_;
  const bool reachedEnd = duration_ > 0 ? MoveThroughLoops(target, since, jump) : PlayZeroLength(since, jump);
  if (Interrupted(since)) return;
  rendered_ = true;
  Fire(onUpdate_);
  if (Interrupted(since)) return;
  if (!reachedEnd && !finish) {
    // Leaving the end re-arms OnComplete, so a child replayed by a looping sequence fires it
    // again.
    atEnd_ = false;
    return;
  }
  if (!atEnd_) {
    atEnd_ = true;
    if (!jump) Fire(onComplete_);
    if (Interrupted(since)) return;
  }
  // Also reached when OnComplete itself asks to complete: end, don't fire twice.
  if (!nested_) End(false);
}

bool Tween::MoveThroughLoops(double target, uint64_t since, bool jump) {
  const double d = duration_;
  const double full = FullDuration();
  target = std::clamp(target, 0.0, full);
  // The cap keeps the cast to int64_t in range for huge targets.
  const double targetRound = std::min(std::floor(target / d), 1e15);
  const int64_t gap = static_cast<int64_t>(targetRound) - round_;
  if (gap > kMaxRoundsPerMove || gap < -kMaxRoundsPerMove) SkipRounds(gap);

  // A time exactly on a round's end shows that end; the next round begins
  // once time passes it.
  while (true) {
    const double roundStart = static_cast<double>(round_) * d;
    const bool last = IsLastRound(round_);
    // With 1-second rounds and 3 loops, a move from 0 to 2.5 shows the end of rounds 0 and 1, then
    // 0.5 of round 2.
    if (!last && target > roundStart + d) {
      SeekLocal(d, jump);
      if (Interrupted(since)) return false;
      ++round_;
      local_ = 0;
      position_ = roundStart + d;
      if (loopType_ == LoopType::Restart) {
        Jump(0);
        // A restart reaches marks at 0 again. A yoyo does not set this, as the mark at its turning
        // point was passed on arrival.
        fromInclusive_ = true;
        if (Interrupted(since)) return false;
      }
    } else if (round_ > 0 && target < roundStart) {
      SeekLocal(0, jump);
      if (Interrupted(since)) return false;
      --round_;
      local_ = d;
      position_ = roundStart;
      if (loopType_ == LoopType::Restart) {
        Jump(d);
        if (Interrupted(since)) return false;
      }
    } else {
      const bool end = last && target >= full;
      position_ = target;
      // Passing d itself at the end, not a difference of two sums, makes the fraction exactly 1 or
      // 0.
      SeekLocal(end ? d : std::clamp(target - roundStart, 0.0, d), jump);
      return end;
    }
  }
}

// Plays all remaining passes in one move, or one per move when endless. round_ counts the passes
// shown, so another call at the end plays nothing.
bool Tween::PlayZeroLength(uint64_t since, bool jump) {
  int64_t passes = IsEndless() ? 1 : loops_ - round_;
  if (passes > kMaxRoundsPerMove) {
    // An even skip keeps the yoyo direction: of 5000 passes 4998 are skipped and two are played.
    const int64_t skip = (passes - 2) - (passes - 2) % 2;
    round_ += skip;
    passes -= skip;
  }
  for (; passes > 0; --passes) {
    if (round_ > 0 && loopType_ == LoopType::Restart) {
      Jump(0);
      fromInclusive_ = true;
      if (Interrupted(since)) return false;
    }
    const TweenSpan span{0, 0, IsForwardRound(round_) ? 1.0f : 0.0f, fromInclusive_, jump};
    fromInclusive_ = false;
    ++round_;
    Seek(span);
    if (Interrupted(since)) return false;
  }
  return !IsEndless();
}

// Mirrors the times on a yoyo's way back: with 2-second rounds, going from 0.5 to 0.75 in round 1
// becomes content time 1.5 to 1.25, fraction 0.625. The playhead is stored before Seek runs, since
// Seek may call back into this tween.
void Tween::SeekLocal(double newLocal, bool jump) {
  const bool forward = IsForwardRound(round_);
  const double d = duration_;
  const double from = forward ? local_ : d - local_;
  const double to = forward ? newLocal : d - newLocal;
  const TweenSpan span{from, to, static_cast<float>(to / d), fromInclusive_, jump};
  local_ = newLocal;
  fromInclusive_ = false;
  Seek(span);
}

void Tween::SkipRounds(int64_t gap) {
  // Keep the last two rounds of the move to play for real.
  int64_t skip = gap > 0 ? gap - 2 : gap + 2;
  // The remainder takes the sign of skip, so both directions round toward zero: a gap of 5001
  // skips 4998, one of -5001 skips -4998.
  skip -= skip % 2;
  round_ += skip;
}

void Tween::RewindToStart(bool jump) {
  if (duration_ > 0) {
    MoveTo(0, false, jump);
  } else {
    // MoveTo would play a zero-length tween forward again, so its start is shown by hand and its
    // pass count reset.
    ++epoch_;
    round_ = 0;
    atEnd_ = false;
    Seek(TweenSpan{0, 0, 0.0f, false, jump});
  }
  beforeStart_ = true;
}

bool Tween::IsForwardRound(int64_t round) const { return loopType_ == LoopType::Restart || round % 2 == 0; }

}  // namespace sf
