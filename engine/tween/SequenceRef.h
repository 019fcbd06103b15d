// The caller's hold on a sequence: everything a TweenRef offers plus the calls
// that lay out the timeline. Lay it out right after TweenManager::Sequence(),
// before the next update; later additions are refused with a warning, as are
// tweens that have started or already sit in a sequence.
//   auto seq = tweens.Sequence();
//   seq.Append(slideIn).Join(fadeIn).AppendInterval(1.0f).AppendCallback(done);
#pragma once

#include <functional>

#include "engine/tween/TweenRef.h"

namespace sf {

class TweenSequence;

class SequenceRef : public TweenRef {
 public:
  SequenceRef() = default;
  explicit SequenceRef(std::weak_ptr<Tween> sequence) : TweenRef(std::move(sequence)) {}

  /// Places the tween after everything placed so far.
  SequenceRef& Append(const TweenRef& tween);
  /// Places the tween alongside the previously placed one (same start time).
  SequenceRef& Join(const TweenRef& tween);
  /// Places the tween at `atTime` seconds from the sequence's start.
  SequenceRef& Insert(float atTime, const TweenRef& tween);
  /// Adds a pause of `seconds` at the end.
  SequenceRef& AppendInterval(float seconds);
  /// Calls fn when the playhead reaches the current end.
  SequenceRef& AppendCallback(std::function<void()> fn);
  /// Calls fn when the playhead reaches `atTime`.
  SequenceRef& InsertCallback(float atTime, std::function<void()> fn);

 private:
  std::shared_ptr<TweenSequence> LockSequence() const;
  /// The active tween behind a ref, or null (the sequence reports a refusal).
  static std::shared_ptr<Tween> TweenOf(const TweenRef& ref);
};

}  // namespace sf
