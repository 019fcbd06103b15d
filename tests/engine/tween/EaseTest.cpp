/*
 * Checks the easing curves through EaseValue, which maps a time t to a progress value. A
 * parameterized suite runs the rules shared by each enumerator from Linear to InOutBounce: exact
 * ends, clamping, and no jump near the ends. The plain tests then check the shape of chosen
 * curves: known values, symmetry, overshoot and steady climbing, with EaseName labelling failures.
 * Nothing is shared between tests, so they can run in any order.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace sf {
namespace {

// Walks the enum by its integer values, so the enumerators must be contiguous and InOutBounce must
// stay last. A curve placed after it would silently miss the suite.
std::vector<Ease> AllEases() {
  std::vector<Ease> all;
  for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
    all.push_back(static_cast<Ease>(i));
  }
  return all;
}

class EveryEase : public ::testing::TestWithParam<Ease> {};

TEST_P(EveryEase, StartsAtZeroEndsAtOneAndClampsOutside) {
  const Ease ease = GetParam();
  // The ends are compared exactly, because a tween has to land on its target without a rounding
  // residue. NaN is expected to behave like a time before the start.
  EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f);
  EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f);
  EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f);
  EXPECT_EQ(EaseValue(ease, 3.0f), 1.0f);
  EXPECT_EQ(EaseValue(ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST_P(EveryEase, IsContinuousNearTheEnds) {
  // No jump where the exact end points take over from the formula.
  const Ease ease = GetParam();
  // The tolerance leaves room for curves that are steep at an end: a circular OutCirc gives
  // sqrt(2e-5), about 0.0045, at t = 1e-5.
  EXPECT_NEAR(EaseValue(ease, 1e-5f), 0.0f, 0.01f);
  EXPECT_NEAR(EaseValue(ease, 1.0f - 1e-5f), 1.0f, 0.01f);
}

// The curve name becomes the test name suffix, so GoogleTest needs each one to be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Ease, EveryEase, ::testing::ValuesIn(AllEases()),
                         [](const auto& row) { return std::string(EaseName(row.param)); });

struct MidValue {
  Ease ease;
  float t;
  float expected;
};

TEST(Ease, KnownMidValues) {
  // Many rows check one another. An Out curve is 1 - In(1 - t), so OutElastic 1.25 at 0.1 pairs
  // with InElastic -0.25 at 0.9. An InOut curve at 0.25 is half its In curve at 0.5: InQuad 0.25
  // gives InOutQuad 0.125.
  const MidValue table[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
      {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
      {Ease::InOutSine, 0.25f, (1.0f - std::sqrt(0.5f)) / 2.0f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
      {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutElastic, 0.1f, 1.25f},
      {Ease::InElastic, 0.9f, -0.25f},
  };
  for (const MidValue& row : table) {
    EXPECT_NEAR(EaseValue(row.ease, row.t), row.expected, 1e-4f) << EaseName(row.ease) << " at " << row.t;
  }
}

TEST(Ease, InOutCurvesArePointSymmetric) {
  for (Ease ease :
       {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
        Ease::InOutExpo, Ease::InOutCirc, Ease::InOutElastic, Ease::InOutBack, Ease::InOutBounce}) {
    EXPECT_NEAR(EaseValue(ease, 0.5f), 0.5f, 1e-5f) << EaseName(ease);
    for (float t : {0.1f, 0.2f, 0.35f, 0.45f}) {
      // Symmetry about the point (0.5, 0.5) means the values at t and 1 - t add up to 1.
      EXPECT_NEAR(EaseValue(ease, t) + EaseValue(ease, 1.0f - t), 1.0f, 1e-4f)
          << EaseName(ease) << " at " << t;
    }
  }
}

// The lowest and highest value a curve takes over a fine sweep of [0, 1].
std::pair<float, float> Range(Ease ease) {
  // Starting from the end values means a curve that stays inside returns exactly {0, 1}, and just
  // an overshoot can widen the range.
  float lo = 0.0f, hi = 1.0f;
  for (int i = 0; i <= 1000; ++i) {
    const float v = EaseValue(ease, static_cast<float>(i) / 1000.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  return {lo, hi};
}

TEST(Ease, BackAndElasticOvershootTheOthersStayInside) {
  struct Row {
    Ease ease;
    bool below;  // dips under 0
    bool above;  // rises over 1
  };
  const Row rows[] = {
      {Ease::InBack, true, false},      {Ease::OutBack, false, true},    {Ease::InOutBack, true, true},
      {Ease::InElastic, true, false},   {Ease::OutElastic, false, true}, {Ease::InOutElastic, true, true},
      {Ease::InBounce, false, false},   {Ease::OutBounce, false, false}, {Ease::InOutBounce, false, false},
      {Ease::InOutQuint, false, false}, {Ease::InOutExpo, false, false}, {Ease::InOutCirc, false, false},
  };
  for (const Row& row : rows) {
    const auto [lo, hi] = Range(row.ease);
    // Comparing against the flag tests both directions: a curve that should dip but doesn't fails
    // too. The 0.01 margin keeps rounding from counting as overshoot.
    EXPECT_EQ(lo < -0.01f, row.below) << EaseName(row.ease) << " lowest " << lo;
    EXPECT_EQ(hi > 1.01f, row.above) << EaseName(row.ease) << " highest " << hi;
  }
}

TEST(Ease, PlainCurvesNeverTurnBack) {
  for (Ease ease :
       {Ease::Linear,     Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,  Ease::OutQuad,
        Ease::InOutQuad,  Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart, Ease::OutQuart,
        Ease::InOutQuart, Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,  Ease::OutExpo,
        Ease::InOutExpo,  Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc}) {
    float last = 0.0f;
    for (int i = 1; i <= 1000; ++i) {
      const float v = EaseValue(ease, static_cast<float>(i) / 1000.0f);
      // The small slack absorbs float rounding between neighbouring steps. The assertion stops at
      // the first drop instead of reporting up to a thousand of them.
      ASSERT_GE(v, last - 1e-6f) << EaseName(ease) << " at step " << i;
      last = v;
    }
  }
}

}  // namespace
}  // namespace sf
