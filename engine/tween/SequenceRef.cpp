/*
 * Forwards timeline calls to a sequence that the ref holds only weakly. Each call locks it for its
 * own duration and returns the same ref for chaining; if the sequence is gone, the call does
 * nothing.
 */
#include "engine/tween/SequenceRef.h"

#include "engine/tween/TweenSequence.h"

namespace sf {

std::shared_ptr<TweenSequence> SequenceRef::LockSequence() const {
  // The cast is unchecked: a SequenceRef must be built from a TweenSequence, although its
  // constructor accepts a pointer to any Tween.
  return std::static_pointer_cast<TweenSequence>(Lock());
}

std::shared_ptr<Tween> SequenceRef::TweenOf(const TweenRef& ref) { return ref.Lock(); }

SequenceRef& SequenceRef::Append(const TweenRef& tween) {
  if (auto s = LockSequence()) s->Append(TweenOf(tween));
  return *this;
}

SequenceRef& SequenceRef::Join(const TweenRef& tween) {
  if (auto s = LockSequence()) s->Join(TweenOf(tween));
  return *this;
}

SequenceRef& SequenceRef::Insert(float atTime, const TweenRef& tween) {
  if (auto s = LockSequence()) s->Insert(atTime, TweenOf(tween));
  return *this;
}

SequenceRef& SequenceRef::AppendInterval(float seconds) {
  if (auto s = LockSequence()) s->AppendInterval(seconds);
  return *this;
}

SequenceRef& SequenceRef::AppendCallback(std::function<void()> fn) {
  if (auto s = LockSequence()) s->AppendCallback(std::move(fn));
  return *this;
}

SequenceRef& SequenceRef::InsertCallback(float atTime, std::function<void()> fn) {
  if (auto s = LockSequence()) s->InsertCallback(atTime, std::move(fn));
  return *this;
}

}  // namespace sf
