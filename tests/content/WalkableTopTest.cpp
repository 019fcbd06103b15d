// The walkable region: inside tests and distances every placement rule uses.
#include <gtest/gtest.h>

#include <limits>

#include "content/arena/ShapePrimitives.h"
#include "content/arena/WalkableTop.h"

namespace sf {
namespace {

Polygon Square(float low, float high) { return {{low, low}, {high, low}, {high, high}, {low, high}}; }

class FramedSquare : public ::testing::Test {
 protected:
  // A 2 x 2 square with a 0.5 x 0.5 hole in the middle.
  WalkableTop top_{Square(-1, 1), {Square(-0.25f, 0.25f)}};
};

TEST_F(FramedSquare, ContainsAndClearanceAgreeWithTheGeometry) {
  struct Case {
    Vec2 p;
    bool inside;
    float clearance;
  };
  const Case cases[] = {
      {{0.5f, 0}, true, 0.25f},    // between hole and rim, nearer the hole
      {{0.6f, 0.6f}, true, 0.4f},  // nearer the rim than the hole's corner
      {{0.9f, 0.9f}, true, 0.1f},  // rim corner region
      {{0, 0}, false, -0.25f},     // in the hole
      {{1.5f, 0}, false, -0.5f},   // in the water outside
  };
  for (const Case& c : cases) {
    EXPECT_EQ(top_.Contains(c.p), c.inside) << c.p.x << "," << c.p.y;
    EXPECT_NEAR(top_.Clearance(c.p), c.clearance, 1e-6f) << c.p.x << "," << c.p.y;
  }
  EXPECT_NEAR(top_.DistanceToRim({0.5f, 0}), 0.5f, 1e-6f);
  EXPECT_NEAR(top_.DistanceToHoles({0.5f, 0}), 0.25f, 1e-6f);
  EXPECT_NEAR(top_.Area(), 3.75f, 1e-6f);
}

TEST_F(FramedSquare, ACappedClearanceStopsAtTheCapButKeepsItsSign) {
  EXPECT_FLOAT_EQ(top_.Clearance({0.5f, 0}, 0.1f), 0.1f);
  EXPECT_FLOAT_EQ(top_.Clearance({0.5f, 0}, 0.3f), 0.25f);
  EXPECT_FLOAT_EQ(top_.Clearance({0, 0}, 0.1f), -0.1f);
}

TEST(WalkableTop, NearbyEdgeSearchMatchesAFullScanEverywhere) {
  // A finely sampled rim and holes, queried on a lattice that also reaches
  // well outside the rim, where the edge grid ends.
  Polygon rim = CirclePolygon({0, 0}, 0.5f, 160);
  std::vector<Polygon> holes{CirclePolygon({0.2f, 0.1f}, 0.06f, 40),
                             CirclePolygon({-0.25f, -0.2f}, 0.05f, 40)};
  WalkableTop top(rim, holes);
  for (float y = -0.8f; y <= 0.8f; y += 0.037f) {
    for (float x = -0.8f; x <= 0.8f; x += 0.037f) {
      Vec2 p{x, y};
      float holes_ = std::min(PolygonEdgeDistance(holes[0], p), PolygonEdgeDistance(holes[1], p));
      EXPECT_NEAR(top.DistanceToRim(p), PolygonEdgeDistance(rim, p), 1e-6f) << x << "," << y;
      EXPECT_NEAR(top.DistanceToHoles(p), holes_, 1e-6f) << x << "," << y;
    }
  }
}

TEST(WalkableTop, WithoutHolesTheHoleDistanceIsHuge) {
  WalkableTop top(Square(-1, 1), {});
  EXPECT_GT(top.DistanceToHoles({0, 0}), 1e30f);
  EXPECT_NEAR(top.Clearance({0, 0}), 1.0f, 1e-6f);
}

}  // namespace
}  // namespace sf
