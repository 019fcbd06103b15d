// Position shakes: bounded by their strength, back exactly at the start,
// fading, turning as far as the randomness allows, and repeatable by seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/tween/TweenManager.h"

namespace sf::test {
namespace {

class Shake : public ::testing::Test {
 protected:
  TweenManager tweens;
  // Starts away from the origin, so a shake that wrote bare offsets instead of start plus offset
  // would be caught.
  Vec3 camera{1.0f, 2.0f, -10.0f};

  TweenRef ShakeCamera(Random& random, float duration, Vec3 strength, int vibrato = 10,
                       float randomness = 90.0f, bool fadeOut = true) {
    return tweens.ShakePosition(
        random, [this] { return camera; }, [this](const Vec3& p) { camera = p; }, duration, strength, vibrato,
        randomness, fadeOut);
  }

  /// Offsets from `start` after each of `frames` updates of dt.
  std::vector<Vec3> Sample(Vec3 start, int frames, float dt) {
    std::vector<Vec3> offsets;
    for (int i = 0; i < frames; ++i) {
      tweens.Update(dt, dt);
      // Recorded after the update, so entry i holds the offset at time (i + 1) * dt.
      offsets.push_back(camera - start);
    }
    return offsets;
  }
};

// Covers the half-open range from `from` up to but not including `to`, and gives 0 when it is
// empty.
float Largest(const std::vector<Vec3>& offsets, size_t from, size_t to) {
  float largest = 0.0f;
  for (size_t i = from; i < to; ++i) largest = std::max(largest, offsets[i].Length());
  return largest;
}

TEST_F(Shake, StaysWithinItsStrengthOnEveryAxisAndEndsExactlyAtTheStart) {
  const Vec3 start = camera;
  const Vec3 strength{0.4f, 0.1f, 0.25f};
  for (Ease ease : {Ease::OutQuad, Ease::Linear, Ease::InOutSine}) {
    Random random(7);
    TweenRef shake = ShakeCamera(random, 0.5f, strength, 60).SetEase(ease);
    // 61 steps of 1/120 s reach about 0.508 s. The extra step past 0.5 s makes sure the shake has
    // ended even if the summed deltas round low.
    const std::vector<Vec3> offsets = Sample(start, 61, 1.0f / 120.0f);
    float moved = 0.0f;
    for (const Vec3& o : offsets) {
      ASSERT_LE(std::fabs(o.x), strength.x + 1e-5f) << EaseName(ease);
      ASSERT_LE(std::fabs(o.y), strength.y + 1e-5f) << EaseName(ease);
      ASSERT_LE(std::fabs(o.z), strength.z + 1e-5f) << EaseName(ease);
      moved = std::max(moved, o.Length());
    }
    // Without a lower bound, a shake that never moved would pass all the limits above.
    EXPECT_GT(moved, 0.1f) << EaseName(ease);
    EXPECT_FALSE(shake.IsActive());
    EXPECT_EQ(camera, start) << EaseName(ease);  // exactly: no drift left behind
  }
}

TEST_F(Shake, FadingOutShrinksTheHopsToNothing) {
  struct Row {
    bool fadeOut;
    float lastQuarterAtMost;  // share of the first quarter's largest offset
    float lastQuarterAtLeast;
  };
  // The fading row limits the last quarter to 45% of the first. The steady row has a limit of 10
  // times, which hardly restricts it, and asks for at least 60% instead.
  for (const Row row : {Row{true, 0.45f, 0.0f}, Row{false, 10.0f, 0.6f}}) {
    Random random(3);
    const Vec3 start = camera;
    ShakeCamera(random, 2.0f, Vec3{0.4f, 0.4f, 0.4f}, 20, 90.0f, row.fadeOut).SetEase(Ease::Linear);
    const std::vector<Vec3> offsets = Sample(start, 240, 1.0f / 120.0f);
    const float first = Largest(offsets, 0, 60);
    const float last = Largest(offsets, 180, 240);
    // Equal strengths scale a direction of length 1, so a full hop measures 0.4 and not 0.4 *
    // sqrt(3).
    EXPECT_NEAR(first, 0.4f, 0.05f) << "fadeOut " << row.fadeOut;
    EXPECT_LE(last, first * row.lastQuarterAtMost) << "fadeOut " << row.fadeOut;
    EXPECT_GE(last, first * row.lastQuarterAtLeast) << "fadeOut " << row.fadeOut;
  }
}

TEST_F(Shake, EachHopTurnsAtMostTheRandomnessAwayFromStraightBack) {
  // 1 s at 10 hops per second: ten points and a last hop home, 1/11 s each.
  for (float randomness : {0.0f, 30.0f, 90.0f}) {
    Random random(11);
    camera = Vec3::Zero();
    ShakeCamera(random, 1.0f, Vec3{1, 1, 1}, 10, randomness, false).SetEase(Ease::Linear);
    std::vector<Vec3> points;
    for (int i = 0; i < 10; ++i) {
      // Each update is as long as one hop, so the samples fall on the ten turning points and stop
      // before the hop home.
      tweens.Update(1.0f / 11.0f, 1.0f / 11.0f);
      points.push_back(camera);
    }
    float widest = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) {
      ASSERT_NEAR(points[i].Length(), 1.0f, 1e-3f);
      // Both points have length 1, so their dot product is a cosine, and negating the previous one
      // measures the angle from an exact reversal. Rounding can push the product just past 1,
      // where acos would give NaN, hence the clamp.
      const float cosine = Clamp(Dot(points[i], -points[i - 1]), -1.0f, 1.0f);
      widest = std::max(widest, std::acos(cosine) * kRadToDeg);
    }
    EXPECT_LE(widest, randomness + 0.5f) << "randomness " << randomness;
    if (randomness > 0.0f) {
      // Makes sure the randomness is really used: at 90 degrees some hop has to turn by more than
      // 27.
      EXPECT_GT(widest, randomness * 0.3f) << "randomness " << randomness;
    }
  }
}

TEST_F(Shake, TheSameSeedShakesTheSameWay) {
  auto run = [this](uint64_t seed) {
    Random random(seed);
    // Both runs must begin at the same position, since the offsets are compared exactly and
    // another start would round differently.
    camera = Vec3{1.0f, 2.0f, -10.0f};
    ShakeCamera(random, 0.3f, Vec3{0.4f, 0.4f, 0.4f}, 60);
    // Sample takes the start by value, so it keeps the position from before the first update while
    // the camera moves.
    return Sample(camera, 36, 1.0f / 120.0f);
  };
  const std::vector<Vec3> first = run(42);
  EXPECT_EQ(run(42), first);
  EXPECT_NE(run(43), first);
}

}  // namespace
}  // namespace sf::test
