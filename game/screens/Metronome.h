// Metronome: a steady beat in game time for a routine that does something
// every `interval` seconds (a countdown's seconds, a count-up's steps, the
// lobby's pictures). Beats are counted from the moment it is made, not from
// the end of the last wait: a wait that a frame overran shortens the wait for
// the next beat instead of pushing every later beat back, and a frame that
// spans several beats lets the routine catch up on all of them. So the pace
// is the same at any frame rate. A beat is seen at the first frame at or
// after its time (a wait never ends in the frame it began).
#pragma once

#include <cstdint>

#include "engine/core/Routine.h"

namespace sf {

class Clock;

class Metronome {
 public:
  /// Beats every `interval` seconds of `clock`'s game time; beat 0 is now.
  Metronome(const Clock& clock, double interval);

  /// The last beat whose time has come.
  int64_t Beat() const;
  /// The wait until beat `beat` (to the next frame at least, as every wait).
  WaitSeconds Until(int64_t beat) const;

 private:
  const Clock* clock_;
  double start_;
  double interval_;
};

}  // namespace sf
