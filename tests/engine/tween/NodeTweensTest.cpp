// Node tweens move real transforms and die quietly with their node.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/tween/NodeTweens.h"

namespace sf {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

void RunFrames(World& world, TweenManager& tweens, int frames) {
  for (int i = 0; i < frames; ++i) {
    // The world frame comes first, so the tweens read the deltas of the frame just run and meet
    // any node destroyed in it as already gone.
    world.Frame(kFrame);
    tweens.Update(world.GetClock().DeltaTime(), world.GetClock().UnscaledDeltaTime());
  }
}

TEST(NodeTweens, MovesScalesAndTurnsTheNodeToTheExactEnd) {
  World world;
  TweenManager tweens;
  Node& parent = world.CreateNode("parent");
  parent.SetLocalPosition({10, 0, 0});
  Node& child = parent.CreateChild("child");
  MoveTo(tweens, child, {0, 5, 0}, 0.5f);
  ScaleTo(tweens, child, 2.0f, 0.5f);
  Node& wheel = world.CreateNode("wheel");
  LocalEulerTo(tweens, wheel, {0, 720, 0}, 0.5f).SetEase(Ease::Linear);
  // 15 frames are 0.25 s, half of the tween. Linear easing makes that exactly 360 of the 720
  // degrees.
  RunFrames(world, tweens, 15);
  EXPECT_NEAR(wheel.LocalEulerAngles().y, 0, 0.01f) << "half-way through two full turns is one full turn";
  RunFrames(world, tweens, 20);
  // The parent sits at x = 10, so the child ending at x = 0 shows that MoveTo aims at a world
  // position and not a local one.
  EXPECT_NEAR(child.Position().x, 0, 1e-4f);
  EXPECT_NEAR(child.Position().y, 5, 1e-4f);
  EXPECT_EQ(child.LocalScale(), Vec3(2, 2, 2));
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST(NodeTweens, DiesSilentlyWithItsNodeAndCanBeKilledByNode) {
  World world;
  TweenManager tweens;
  Node& a = world.CreateNode("a");
  Node& b = world.CreateNode("b");
  TweenRef moveA = LocalMoveTo(tweens, a, {1, 0, 0}, 1.0f);
  TweenRef shakeB = ShakePosition(tweens, world.GetRandom(), b, 1.0f, {1, 1, 1});
  RunFrames(world, tweens, 2);
  world.Destroy(&a);
  RunFrames(world, tweens, 2);  // the node is freed at the end of the first frame
  EXPECT_FALSE(moveA.IsActive());
  // The test never sets a target, so a count of 1 shows that ShakePosition registers the node as
  // its tween's target.
  EXPECT_EQ(tweens.KillTarget(&b), 1);
  EXPECT_FALSE(shakeB.IsActive());
}

}  // namespace
}  // namespace sf
