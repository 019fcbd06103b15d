// FrameTimings: the frame times players get, as a table for the tests of the
// screens' timers: phones at 30, 60 or 144 Hz, a browser tab at 15, frames
// that alternate between 1/60 and 1/15 s, 60 frames a second with a 200 ms
// one every 30th frame, and a seeded jittered 23 fps with now and then a long
// frame. A timer that keeps to game time gives the same result on every row,
// within the longest frame of the row (its end is seen on the first frame
// after it).
#pragma once

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/FramePacing.h"

namespace sf::test {

struct FrameTimes {
  const char* name;
  std::vector<double> pattern;  ///< frame lengths in seconds, repeated; empty: `paced` instead
  FrameTiming paced{};          ///< with no pattern: a rate and a seeded jitter

  /// The longest frame these timings give.
  double Longest() const {
    if (!pattern.empty()) return *std::max_element(pattern.begin(), pattern.end());
    double longest = (1 + paced.jitter) / paced.rate;
    return paced.Steady() ? longest : std::max(longest, FrameTiming::kLongFrameLongest);
  }
};
inline void PrintTo(const FrameTimes& times, std::ostream* os) { *os << times.name; }

/// The frames of one row, one after another.
class FrameFeed {
 public:
  explicit FrameFeed(const FrameTimes& times, uint64_t seed = 1) : times_(times), pacer_(times.paced, seed) {}
  double Next() {
    if (times_.pattern.empty()) return pacer_.Next();
    return times_.pattern[next_++ % times_.pattern.size()];
  }
  /// Steps `app` a frame of these timings.
  void Step(App& app) { app.Step(Next()); }

 private:
  FrameTimes times_;
  FramePacer pacer_;
  size_t next_ = 0;
};

inline std::vector<FrameTimes> PlayerFrameTimes() {
  std::vector<double> hitches(29, 1.0 / 60);
  hitches.push_back(0.2);
  return {
      {"Steady15", {1.0 / 15}},
      {"Steady30", {1.0 / 30}},
      {"Steady60", {1.0 / 60}},
      {"Steady144", {1.0 / 144}},
      {"Alternating60And15", {1.0 / 60, 1.0 / 15}},
      {"Steady60With200msEvery30th", hitches},
      {"Jittered23", {}, FrameTiming{23, 0.6}},
  };
}

}  // namespace sf::test
