/*
 * Keeps timed headings in a ring: next_ is the slot written next, and count_ stops at kKept, after
 * which the oldest is overwritten. At walks the samples oldest first and relies on Add keeping
 * their times ascending.
 */
#include "game/combat/HeadingTrack.h"

namespace sf {

void HeadingTrack::Push(double at, const Quat& heading) {
  samples_[next_] = {at, heading};
  next_ = (next_ + 1) % kKept;
  if (count_ < kKept) ++count_;
}

void HeadingTrack::Add(double at, const Quat& heading, double previousAt, const Quat& heldSince) {
  constexpr double kSameTime = 1e-9;
  if (count_ == 0 || NewestTime() < previousAt - kSameTime) Push(previousAt, heldSince);
  if (count_ > 0 && NewestTime() >= at - kSameTime) {
    samples_[(next_ + kKept - 1) % kKept].heading = heading;  // turned again in the same frame
    return;
  }
  Push(at, heading);
}

Quat HeadingTrack::At(double at) const {
  if (count_ == 0) return Quat{};
  if (at <= Nth(0).at) return Nth(0).heading;
  for (size_t i = 1; i < count_; ++i) {
    const Sample& a = Nth(i - 1);
    const Sample& b = Nth(i);
    if (at <= b.at) {
      // Samples at 1.00 and 1.04 asked for 1.01 give a quarter turn; the span test avoids dividing
      // by zero.
      const double span = b.at - a.at;
      return span > 0 ? Slerp(a.heading, b.heading, static_cast<float>((at - a.at) / span)) : b.heading;
    }
  }
  return Nth(count_ - 1).heading;
}

}  // namespace sf
