// Seedable random numbers. One generator per app, seeded from --seed, so a
// headless run with the same seed repeats exactly. The distributions are our
// own (not the standard library's) so results do not depend on the library.
#pragma once

#include <cstdint>

namespace sf {

class Random {
 public:
  explicit Random(uint64_t seed = 0x5EEDu) { Seed(seed); }

  void Seed(uint64_t seed);
  uint64_t Next64();
  /// Uniform integer in the half-open range [0, n); 0 when n <= 0.
  int Below(int n);
  /// Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  /// Uniform float in [0, 1).
  float Value();
  /// Uniform float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);

 private:
  uint64_t s_[4]{};
};

}  // namespace sf
