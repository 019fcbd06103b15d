// Picking spawn, hazard, wander and decorative points on a top.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "content/arena/PointPlacer.h"
#include "content/arena/ShapePrimitives.h"

namespace sf {
namespace {

// Angle in degrees between two points as seen from the centre of the top, from 0 to 180.
// Directions of 170 and -170 degrees differ by 340, which the wrap turns into 20.
float AngleBetween(Vec3 a, Vec3 b) {
  float d = std::fabs(std::atan2(a.y, a.x) - std::atan2(b.y, b.x)) * kRadToDeg;
  return d > 180 ? 360 - d : d;
}

TEST(PointPlacer, TheFirstBotsOfASmallMatchComeFromDifferentSides) {
  WalkableTop top(CirclePolygon({0, 0}, 0.5f, 160), {});
  PlacedPoints points = PointPlacer(top).Place({});
  ASSERT_EQ(points.spawnPoints.size(), 11u);
  EXPECT_NEAR(points.spawnPoints[0].x, 0, 0.02f) << "the player starts on the middle line";
  EXPECT_NEAR(points.spawnPoints[0].y, 0.2f, 0.02f) << "at the back, with the platform ahead";
  // Three bots spread evenly would be 120 degrees apart, so 100 leaves the placer some room. Spawn
  // 0 is the player and is left out.
  for (int i = 1; i <= 3; ++i)
    for (int j = i + 1; j <= 3; ++j)
      EXPECT_GE(AngleBetween(points.spawnPoints[i], points.spawnPoints[j]), 100.0f) << i << " " << j;
}

TEST(PointPlacer, ThePlayerTakesTheFreeSpotNearestItsHint) {
  WalkableTop top(CirclePolygon({0, 0}, 0.5f, 160), {CirclePolygon({0, 0}, 0.1f, 40)});
  PlacementHints hints;
  hints.playerStart = {0, 0};  // in the hole
  PlacedPoints points = PointPlacer(top).Place(hints);
  float radius = Vec2(points.spawnPoints[0].x, points.spawnPoints[0].y).Length();
  // The hint is in the middle of a hole of radius 0.1, so the nearest allowed spots form a ring
  // 0.08 outside its edge. The result must land between 0.18 and 0.21 from the centre, close to
  // that ring.
  EXPECT_GE(radius, 0.1f + 0.08f);
  EXPECT_LE(radius, 0.1f + 0.08f + 0.03f);
}

TEST(PointPlacer, RefusesLayoutsTheTopHasNoRoomFor) {
  WalkableTop small(CirclePolygon({0, 0}, 0.15f, 96), {});
  EXPECT_THROW(PointPlacer(small).Place({}), std::runtime_error) << "eleven spawn points on a tiny disc";

  // The hole spans 0.44 to 0.48 from the centre at angle zero, just where an item placed near the
  // rim at that angle would have to stand.
  WalkableTop disc(CirclePolygon({0, 0}, 0.5f, 160), {CirclePolygon({0.46f, 0}, 0.02f, 32)});
  PlacementHints item;
  item.envItemDegrees = {0};  // where the small hole sits just inside the rim
  EXPECT_THROW(PointPlacer(disc).Place(item), std::runtime_error);

  WalkableTop plain(CirclePolygon({0, 0}, 0.5f, 160), {});
  PlacementHints crowded;
  crowded.hurdleCount = 40;
  EXPECT_THROW(PointPlacer(plain).Place(crowded), std::runtime_error);
}

}  // namespace
}  // namespace sf
