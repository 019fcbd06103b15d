#include "game/screens/Metronome.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"

namespace sf {

namespace {
// Shortest beat: a shorter one (a count of millions of steps) is counted as this.
constexpr double kShortestInterval = 1e-6;
// A wait ends up to a microsecond early (the routine runner's rounding, and its seconds go
// through a float): a beat that close counts as come.
constexpr double kTolerance = 2e-6;
}  // namespace

Metronome::Metronome(const Clock& clock, double interval)
    : clock_(&clock), start_(clock.Time()), interval_(std::max(interval, kShortestInterval)) {}

int64_t Metronome::Beat() const {
  return static_cast<int64_t>(std::floor((clock_->Time() - start_ + kTolerance) / interval_));
}

WaitSeconds Metronome::Until(int64_t beat) const {
  double due = start_ + static_cast<double>(beat) * interval_;
  return WaitSeconds{static_cast<float>(due - clock_->Time())};
}

}  // namespace sf
