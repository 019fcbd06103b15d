// FramePacing: the frame times a headless run steps through. Players do not
// get 60 steady frames: a phone runs at 30, 60, 90 or 120 Hz and drops frames
// when busy, a browser tab under load draws 15-25 a second. A headless run
// (tests, automation, autoplay, the balance lab) can play at any rate, with a
// seeded jitter: each frame lasts 1/rate scaled by a uniform draw in
// [1 - jitter, 1 + jitter], and now and then (jitter x 1% of frames) a long
// frame of 100-250 ms, as a busy phone gives. The draws come from a generator
// of their own, so the game's random numbers are the same at every frame
// timing, and the same seed replays the same frames.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Random.h"

namespace sf {

struct FrameTiming {
  static constexpr double kSlowestRate = 5, kFastestRate = 1000;
  static constexpr double kMostJitter = 1;
  static constexpr double kLongFrameShortest = 0.100, kLongFrameLongest = 0.250;
  /// Share of frames that are long ones, per unit of jitter.
  static constexpr double kLongFramesPerJitter = 0.01;

  double rate = 60;   ///< frames per second
  double jitter = 0;  ///< 0 (steady) to 1: how far a frame's time strays from 1/rate
  /// "60 fps", "30 fps, jitter 0.5": for logs and reports.
  std::string Describe() const;
  bool Steady() const { return jitter <= 0; }
};

class FramePacer {
 public:
  explicit FramePacer(FrameTiming timing = {}, uint64_t seed = 1);
  /// The real time of the next frame, in seconds.
  double Next();
  const FrameTiming& Timing() const { return timing_; }

 private:
  FrameTiming timing_;
  Random random_;
};

}  // namespace sf
