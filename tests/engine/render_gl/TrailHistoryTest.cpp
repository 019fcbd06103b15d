// A trail's memory of where its node has been: points come with movement,
// not with frames, the ribbon reaches the node while emitting, and points
// age off the tail, so a trail that stops emitting shrinks away.
#include <gtest/gtest.h>

#include "engine/render/gl/TrailHistory.h"

namespace sf {
namespace {

constexpr float kLifetime = 0.5f;
constexpr float kSpacing = 0.1f;

TEST(TrailHistory, LaysPointsWithMovementAndReachesTheNode) {
  TrailHistory trail;
  double now = 0;
  for (int i = 0; i < 10; ++i, now += 0.01) trail.Record({0, 0, 0}, now, true, kLifetime, kSpacing);
  EXPECT_LE(trail.Ribbon().size(), 2u) << "standing still lays no points";

  for (int i = 1; i <= 20; ++i, now += 0.01)
    trail.Record({0.05f * static_cast<float>(i), 0, 0}, now, true, kLifetime, kSpacing);
  // One unit of travel in steps of 0.05, a point once 0.1 from the last: seven to eleven
  // points, plus the head at the node.
  EXPECT_GE(trail.Ribbon().size(), 8u);
  EXPECT_LE(trail.Ribbon().size(), 12u);
  EXPECT_FLOAT_EQ(trail.Ribbon().back().position.x, 1.0f);
  for (size_t i = 1; i < trail.Ribbon().size(); ++i)
    EXPECT_LE(trail.Ribbon()[i - 1].time, trail.Ribbon()[i].time);
}

TEST(TrailHistory, PointsAgeOffAndAStoppedTrailShrinksAway) {
  TrailHistory trail;
  double now = 0;
  for (int i = 0; i <= 30; ++i, now += 0.01)
    trail.Record({0.2f * static_cast<float>(i), 0, 0}, now, true, kLifetime, kSpacing);
  for (const auto& p : trail.Ribbon()) EXPECT_LT(now - p.time, kLifetime + 0.011);

  trail.Record({6, 0, 0}, now, false, kLifetime, kSpacing);
  const size_t stopped = trail.Ribbon().size();
  EXPECT_GT(stopped, 2u);
  trail.Record({9, 0, 0}, now + kLifetime * 0.5, false, kLifetime, kSpacing);
  EXPECT_LT(trail.Ribbon().size(), stopped);
  EXPECT_LT(trail.Ribbon().back().position.x, 6.5f) << "no point comes while not emitting";
  trail.Record({9, 0, 0}, now + kLifetime, false, kLifetime, kSpacing);
  EXPECT_TRUE(trail.Ribbon().empty());
}

}  // namespace
}  // namespace sf
