/*
 * Turns one 64-bit seed into four words of state and draws every integer and float from that state
 * through Next64, so the order of calls decides what each caller gets.
 */
#include "engine/core/Random.h"

namespace sf {

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
  for (auto& s : s_) s = SplitMix(seed);
}

uint64_t Random::Next64() {  // xoshiro256**
  uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

int Random::Below(int n) {
  if (n <= 0) return 0;
  // Rejection sampling keeps every value equally likely.
  uint64_t range = static_cast<uint64_t>(n);
  // The largest multiple of range that fits: for n = 10 it ends in 610, so the top six values, 610
  // to 615, are drawn again.
  uint64_t limit = UINT64_MAX - (UINT64_MAX % range);
  uint64_t v;
  do {
    v = Next64();
  } while (v >= limit);
  return static_cast<int>(v % range);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  return minInclusive + Below(maxExclusive - minInclusive);
}

float Random::Value() { return static_cast<float>(Next64() >> 40) * (1.0f / 16777216.0f); }

float Random::Range(float minInclusive, float maxInclusive) {
  // The top 24 bits give 0 to 16777215; dividing by that maximum, not by 2^24 as Value does, lets
  // u reach 1.
  float u = static_cast<float>(Next64() >> 40) * (1.0f / 16777215.0f);
  return minInclusive + (maxInclusive - minInclusive) * u;
}

}  // namespace sf
