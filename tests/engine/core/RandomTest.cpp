// The seedable generator: a seed repeats its sequence exactly (seeded
// headless runs rely on it), and Below spreads evenly over its range.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"

namespace sf {
namespace {

/// A mix of every kind of draw, so a test compares whole sequences.
std::vector<double> Draws(Random& r, int count) {
  std::vector<double> out;
  for (int i = 0; i < count; ++i) {
    out.push_back(static_cast<double>(r.Next64() >> 11));
    out.push_back(r.Below(1000));
    out.push_back(r.Range(-5, 5));
    out.push_back(r.Value());
    out.push_back(r.Range(2.0f, 3.0f));
  }
  return out;
}

TEST(Randoms, TheSameSeedRepeatsTheSameSequence) {
  Random a(42), b(42), other(43);
  std::vector<double> first = Draws(a, 200);
  EXPECT_EQ(first, Draws(b, 200));
  EXPECT_NE(first, Draws(other, 200));
  a.Seed(42);
  EXPECT_EQ(Draws(a, 200), first) << "seeding again starts over";
  Random d1, d2;
  EXPECT_EQ(Draws(d1, 50), Draws(d2, 50));
}

TEST(Randoms, BelowStaysInRangeAndSpreadsEvenly) {
  Random r(20240601);
  for (int n : {1, 2, 3, 6, 7, 10, 25, 100}) {
    const int draws = 500 * n;
    std::vector<int> counts(static_cast<size_t>(n), 0);
    for (int i = 0; i < draws; ++i) {
      int v = r.Below(n);
      ASSERT_GE(v, 0) << n;
      ASSERT_LT(v, n) << n;
      ++counts[static_cast<size_t>(v)];
    }
    // Chi-square against a flat spread: its mean is n - 1; allow five standard deviations.
    const double expected = static_cast<double>(draws) / n;
    double chi2 = 0;
    for (int c : counts) chi2 += (c - expected) * (c - expected) / expected;
    const double df = n - 1;
    EXPECT_LE(chi2, df + 5 * std::sqrt(2 * df) + 1) << "n = " << n;
  }
}

TEST(Randoms, RangesAndEdges) {
  Random r(7);
  EXPECT_EQ(r.Below(0), 0);
  EXPECT_EQ(r.Below(-3), 0);
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 2), 5);
  for (int i = 0; i < 10000; ++i) {
    int big = r.Below(INT_MAX);
    ASSERT_GE(big, 0);
    ASSERT_LT(big, INT_MAX);
    int v = r.Range(-3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);
    float u = r.Value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LT(u, 1.0f);
    float f = r.Range(-1.5f, 2.5f);
    ASSERT_GE(f, -1.5f);
    ASSERT_LE(f, 2.5f);
  }
}

}  // namespace
}  // namespace sf
