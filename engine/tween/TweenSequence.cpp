/*
 * Lays out child tweens and callbacks on one timeline, sorted by start time, and plays it by
 * moving each child to its own local time. Editing is possible only until the first step; after
 * that the element list is fixed. The playhead of the base class calls Seek and Jump for movement,
 * Ended at the end, and KillNested serves kills by target.
 */
#include "engine/tween/TweenSequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace sf {

namespace {

double ValidTime(float atTime, const char* what) {
  if (std::isfinite(atTime) && atTime >= 0) return atTime;
  Log::Warnf("Tween: {} at {} s is not a valid time, using 0", what, atTime);
  return 0;
}

}  // namespace

TweenSequence::TweenSequence(const TweenManager* owner, bool ignoreTimeScale)
    : Tween(owner, 0.0f, Ease::Linear, ignoreTimeScale) {}

bool TweenSequence::Append(const std::shared_ptr<Tween>& child) {
  // Adoption comes before SlotLength is read, because it turns an endless child into a single
  // round and so makes its slot finite.
  if (!Adopt(child, "Append")) return false;
  lastTweenAt_ = Duration(false);
  // With 2 seconds laid out, a child with a delay of 0.5 and two 1-second rounds is placed at 2
  // and extends the sequence to 4.5.
  Place({lastTweenAt_, child, {}}, lastTweenAt_ + child->SlotLength());
  return true;
}

bool TweenSequence::Join(const std::shared_ptr<Tween>& child) {
  if (!Adopt(child, "Join")) return false;
  // Starts with the tween last appended or inserted; intervals and callbacks do not move that
  // time.
  Place({lastTweenAt_, child, {}}, lastTweenAt_ + child->SlotLength());
  return true;
}

bool TweenSequence::Insert(float atTime, const std::shared_ptr<Tween>& child) {
  if (!Adopt(child, "Insert")) return false;
  lastTweenAt_ = ValidTime(atTime, "Insert");
  Place({lastTweenAt_, child, {}}, lastTweenAt_ + child->SlotLength());
  return true;
}

bool TweenSequence::AppendInterval(float seconds) {
  if (!CanEdit("AppendInterval")) return false;
  // A pause is only extra length, with no element behind it.
  SetContentDuration(Duration(false) + ValidTime(seconds, "AppendInterval"));
  return true;
}

bool TweenSequence::AppendCallback(Callback fn) {
  if (!CanEdit("AppendCallback")) return false;
  const double at = Duration(false);
  Place({at, nullptr, std::move(fn)}, at);
  return true;
}

bool TweenSequence::InsertCallback(float atTime, Callback fn) {
  if (!CanEdit("InsertCallback")) return false;
  const double at = ValidTime(atTime, "InsertCallback");
  Place({at, nullptr, std::move(fn)}, at);
  return true;
}

bool TweenSequence::CanEdit(const char* what) const {
  if (!IsActive()) {
    WarnIgnored(what, "it has ended");
    return false;
  }
  if (nested()) {
    WarnIgnored(what, "it is already part of another sequence");
    return false;
  }
  if (!untouched()) {
    WarnIgnored(what, "it is already playing");
    return false;
  }
  return true;
}

bool TweenSequence::Adopt(const std::shared_ptr<Tween>& child, const char* what) {
  if (!CanEdit(what)) return false;
  const char* refusal = nullptr;
  // Has to come first: the checks after it dereference the child.
  if (!child || !child->IsActive()) {
    refusal = "the tween has ended or was never made";
  } else if (child.get() == this) {
    refusal = "a sequence cannot contain itself";
  } else if (child->owner() != owner()) {
    refusal = "the tween belongs to another tween manager";
  } else if (child->nested()) {
    refusal = "the tween is already part of a sequence";
  } else if (!child->untouched()) {
    refusal = "the tween has already started playing";
  }
  if (refusal) {
    WarnIgnored(what, refusal);
    return false;
  }
  if (child->IsEndless()) {
    Log::Warnf("Tween: {}: an endless {} plays a single round inside a sequence", what, child->KindName());
    child->PlayOnce();
  }
  // The child's link to its parent is weak, so the two do not keep each other alive.
  child->Nest(shared_from_this());
  return true;
}

void TweenSequence::Place(Element element, double end) {
  // upper_bound puts an element after those with the same time, so equal times keep the order in
  // which they were added.
  const auto after = std::upper_bound(elements_.begin(), elements_.end(), element.at,
                                      [](double at, const Element& e) { return at < e.at; });
  elements_.insert(after, std::move(element));
  // Something placed inside the existing length never shortens it.
  SetContentDuration(std::max(Duration(false), end));
}

void TweenSequence::Seek(const TweenSpan& span) {
  // Children are moved in start order going forward and in reverse going
  // back, so where two touch the same value the one nearer the playhead wins.
  // The list cannot change once playing, so the loops survive any callback.
  const uint64_t since = epoch();
  // Equal times count as forward, which is how a sequence of zero length still reaches its marks.
  if (span.to >= span.from) {
    for (const Element& e : elements_) {
      if (e.tween) {
        e.tween->SeekNested(span.to - e.at, span.jump);
      } else if (!span.jump && e.at <= span.to &&
                 (e.at > span.from || (span.fromInclusive && e.at == span.from))) {
        Fire(e.callback);
      }
      if (Interrupted(since)) return;
    }
  } else {
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
      if (it->tween) {
        it->tween->SeekNested(span.to - it->at, span.jump);
      } else if (!span.jump && it->at >= span.to && it->at < span.from) {
        Fire(it->callback);
      }
      if (Interrupted(since)) return;
    }
  }
}

void TweenSequence::Jump(double contentTime) {
  const uint64_t since = epoch();
  if (contentTime <= 0) {
    // Going to the start runs in reverse, so where children share a value the earliest one writes
    // last and its start value remains.
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
      if (it->tween) it->tween->SeekNested(contentTime - it->at, true);
      if (Interrupted(since)) return;
    }
  } else {
    for (const Element& e : elements_) {
      if (e.tween) e.tween->SeekNested(contentTime - e.at, true);
      if (Interrupted(since)) return;
    }
  }
}

void TweenSequence::Ended(bool silent) {
  for (const Element& e : elements_) {
    // A child whose own link is gone ends without OnKill, even when the sequence ends normally.
    if (e.tween) e.tween->End(silent || !e.tween->LinkAlive());
  }
}

int TweenSequence::KillNested(const void* target, bool complete) {
  int killed = 0;
  for (const Element& e : elements_) {
    if (!e.tween || !e.tween->IsActive()) continue;
    if (e.tween->Target() == target) {
      // The killed child keeps its slot: later seeks skip it and the sequence's length stays the
      // same.
      e.tween->Kill(complete);
      ++killed;
    } else {
      killed += e.tween->KillNested(target, complete);
    }
  }
  return killed;
}

}  // namespace sf
