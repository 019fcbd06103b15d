// HeadingTrack: the headings a spinner was given on its last few frames, each
// with the game time of its frame, and the heading at any time between them
// (turned evenly from one to the next). The physics steps of a frame ask it
// for the heading at their own time, so a spinner turned once a frame turns
// through the same headings at every frame rate.
#pragma once

#include <array>
#include <cstddef>

#include "engine/core/Math.h"

namespace sf {

class HeadingTrack {
 public:
  static constexpr size_t kKept = 8;  ///< frames kept: a physics step lags the frame by less than that

  /// The heading at game time `at`. When the previous heading kept is older than `previousAt`
  /// (the spinner was not turned on the frames between), `heldSince` is kept first as the
  /// heading it held until `previousAt`, so the turn starts from there.
  void Add(double at, const Quat& heading, double previousAt, const Quat& heldSince);
  /// The heading at game time `at`: turned evenly between the two kept around it, the oldest
  /// before them all and the newest after. Identity when nothing is kept.
  Quat At(double at) const;
  /// The game time of the newest heading kept (-1 when none).
  double NewestTime() const { return count_ ? samples_[(next_ + kKept - 1) % kKept].at : -1; }

 private:
  struct Sample {
    double at = 0;
    Quat heading;
  };
  void Push(double at, const Quat& heading);
  const Sample& Nth(size_t i) const { return samples_[(next_ + kKept - count_ + i) % kKept]; }  // 0: oldest

  std::array<Sample, kKept> samples_{};
  size_t next_ = 0, count_ = 0;
};

}  // namespace sf
