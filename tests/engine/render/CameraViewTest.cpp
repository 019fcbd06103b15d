// Where the world lands on a camera's screen: the centre of the view, its
// edges at the field of view, the wider screen of a landscape window, points
// behind the eye, a turned camera, and the main camera of a world.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"

namespace sf::test {
namespace {

class CameraViewTest : public testing::Test {
 protected:
  World world;
  Node& eye = world.CreateNode("Eye");
  Camera& camera = eye.AddBehaviour<Camera>();
  void SetUp() override { camera.fieldOfView = 90; }  // the screen's top edge at 45 degrees up
};

TEST_F(CameraViewTest, PointsInFrontLandWhereTheFieldOfViewPutsThem) {
  struct Case {
    Vec3 world;
    float aspect;
    float x, y;
    bool inView;
  } cases[] = {
      {{0, 0, 10}, 0.5f, 0.5f, 0.5f, true},    // straight ahead: the middle
      {{0, 10, 10}, 0.5f, 0.5f, 1.0f, true},   // 45 degrees up: the top edge
      {{0, -5, 10}, 0.5f, 0.5f, 0.25f, true},  // halfway down
      {{10, 0, 10}, 0.5f, 1.5f, 0.5f, false},  // a portrait screen is half as wide as high
      {{5, 0, 10}, 2.0f, 0.625f, 0.5f, true},  // the same point on a landscape screen
      {{-20, 0, 10}, 2.0f, 0.0f, 0.5f, true},  // the left edge of the landscape screen
  };
  for (const Case& c : cases) {
    ViewportPoint p = WorldToViewport(camera, c.world, c.aspect);
    EXPECT_TRUE(p.inFront);
    EXPECT_NEAR(p.x, c.x, 1e-4f) << c.world.x << "," << c.world.y << "," << c.world.z;
    EXPECT_NEAR(p.y, c.y, 1e-4f) << c.world.x << "," << c.world.y << "," << c.world.z;
    EXPECT_EQ(InView(camera, c.world, c.aspect), c.inView) << c.world.x << "," << c.world.y;
  }
  EXPECT_FALSE(InView(camera, {0, 9.9f, 10}, 0.5f, 0.05f)) << "a margin keeps points off the edges";
}

TEST_F(CameraViewTest, PointsBehindTheEyeAreNeverInView) {
  EXPECT_FALSE(WorldToViewport(camera, {0, 0, -10}, 1).inFront);
  EXPECT_FALSE(InView(camera, {0, 0, -10}, 1));
  EXPECT_FALSE(InView(camera, {0, 0, 0.1f}, 1)) << "nearer than the near clip";
}

TEST_F(CameraViewTest, AMovedAndTurnedCameraLooksWhereItsNodeFaces) {
  eye.SetPosition({0, 14, -10});
  eye.SetEulerAngles({90, 0, 0});  // looking straight down
  ViewportPoint below = WorldToViewport(camera, {0, 0, -10}, 1);
  EXPECT_TRUE(below.inFront);
  EXPECT_NEAR(below.x, 0.5f, 1e-4f);
  EXPECT_NEAR(below.y, 0.5f, 1e-4f);
  EXPECT_FALSE(InView(camera, {0, 20, -10}, 1)) << "above a camera that looks down";
  ViewportPoint ahead = WorldToViewport(camera, {0, 0, -3}, 1);
  EXPECT_GT(ahead.y, 0.5f) << "world +Z is the top of the screen when looking down";
}

TEST_F(CameraViewTest, TheMainCameraIsTheFirstSwitchedOnOneMarkedMain) {
  camera.isMain = false;
  EXPECT_EQ(MainCameraOf(world), nullptr);
  Camera& main = world.CreateNode("Main").AddBehaviour<Camera>();
  EXPECT_EQ(MainCameraOf(world), &main);
  main.SetEnabled(false);
  EXPECT_EQ(MainCameraOf(world), nullptr);
}

}  // namespace
}  // namespace sf::test
