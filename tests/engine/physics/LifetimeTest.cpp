// Bodies and colliders join and leave the simulation with their behaviours:
// scene loads leave nothing behind in Bullet, a removed rigidbody leaves its
// colliders static, and a world without physics only warns.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace sf::test {
namespace {

using Lifetime = PhysicsFixture;

TEST_F(Lifetime, LoadingASceneLeavesOnlyThePersistentBodies) {
  const int arena = world.Scenes().Register("Arena", [this](Scene&) {
    Ground("Ground");
    for (int i = 0; i < 4; ++i) Ball("Ball", {2.0f * static_cast<float>(i), 0.5f, 0});
    Node& zone = world.CreateNode("Zone");
    zone.AddBehaviour<SphereCollider>().isTrigger = true;
    Log(zone);
  });
  const int empty = world.Scenes().Register("Empty", [](Scene&) {});
  world.Scenes().LoadNow(arena);
  Node& keeper = Ball("Keeper", {-5, 0.5f, 0});
  ContactLog& keeperLog = Log(keeper);
  world.DontDestroyOnLoad(keeper);
  Seconds(1);
  EXPECT_EQ(physics.Stats().rigidbodies, 5u);
  EXPECT_EQ(physics.Stats().collisionObjects, 7u);
  ASSERT_EQ(keeperLog.enters.size(), 1u);

  world.Scenes().LoadScene(empty);
  Frames(1);
  EXPECT_EQ(physics.Stats().rigidbodies, 1u);
  EXPECT_EQ(physics.Stats().collisionObjects, 1u);
  Steps(1);
  // The keeper hears that the ground went, through a handle that reads null.
  ASSERT_EQ(keeperLog.exits.size(), 1u);
  EXPECT_TRUE(keeperLog.exits[0].collision.node.IsNull());

  world.Scenes().LoadScene(arena);  // and back: a fresh ground catches the keeper
  Frames(1);
  Steps(1);
  EXPECT_EQ(physics.Stats().collisionObjects, 7u);
  Seconds(1);
  EXPECT_EQ(keeperLog.enters.size(), 2u);
  EXPECT_NEAR(keeper.Position().y, 0.5f, 0.02f);
}

TEST_F(Lifetime, RemovingTheRigidbodyLeavesItsCollidersStatic) {
  Node& ball = Ball("Ball", {0, 10, 0});
  Seconds(0.5);
  world.Destroy(&Body(ball));
  Steps(1);
  EXPECT_EQ(physics.Stats().rigidbodies, 0u);
  EXPECT_EQ(physics.Stats().collisionObjects, 1u);
  const Vec3 stopped = ball.Position();
  Node& dropped = Ball("Dropped", stopped + Vec3{0, 3, 0});
  Seconds(2);
  EXPECT_EQ(ball.Position(), stopped);
  EXPECT_NEAR(dropped.Position().y, stopped.y + 1, 0.02f);  // rests on the ball that stays put
}

TEST_F(Lifetime, DisabledCollidersAndBodiesLeaveAndComeBack) {
  Ground("Ground");
  Node& ball = Ball("Ball", {0, 0.5f, 0});
  Seconds(1);
  auto* sphere = ball.GetBehaviour<SphereCollider>();
  sphere->SetEnabled(false);
  Seconds(0.5);
  EXPECT_LT(ball.Position().y, 0);  // falling into the ground with nothing to stop it
  ball.SetPosition({0, 3, 0});
  sphere->SetEnabled(true);
  Seconds(2);
  EXPECT_NEAR(ball.Position().y, 0.5f, 0.02f);

  Body(ball).SetVelocity({1, 0, 0});
  ball.SetActive(false);
  EXPECT_EQ(physics.Stats().collisionObjects, 1u);
  EXPECT_NEAR(Body(ball).Velocity().x, 1, 1e-5f);  // kept while it is away
  ball.SetActive(true);
  EXPECT_NEAR(Body(ball).Velocity().x, 1, 1e-5f);
  Steps(1);
  EXPECT_EQ(physics.Stats().collisionObjects, 2u);
  EXPECT_GT(ball.Position().x, 0);
}

TEST_F(Lifetime, WithoutAPhysicsWorldBehavioursWarnAndStayStill) {
  LogCapture log;
  World bare;
  Node& node = bare.CreateNode("Loose");
  Rigidbody& body = node.AddBehaviour<Rigidbody>();
  node.AddBehaviour<SphereCollider>();
  EXPECT_TRUE(log.Contains("no PhysicsWorld is registered"));
  body.AddForce({1, 0, 0}, ForceMode::VelocityChange);
  for (int i = 0; i < 30; ++i) bare.Frame(kFrame);
  EXPECT_EQ(node.Position(), Vec3::Zero());
  EXPECT_EQ(body.Velocity(), (Vec3{1, 0, 0}));
}

TEST_F(Lifetime, APhysicsWorldTakenAwayFirstLeavesItsBehavioursSafe) {
  World local;
  auto gone = std::make_unique<PhysicsWorld>();
  local.AddSystem(gone.get());
  local.SetService<PhysicsWorld>(gone.get());
  Node& node = local.CreateNode("Ball");
  node.AddBehaviour<Rigidbody>();
  node.AddBehaviour<SphereCollider>();
  for (int i = 0; i < 10; ++i) local.Frame(kFrame);
  local.RemoveSystem(gone.get());
  local.SetService<PhysicsWorld>(nullptr);
  gone.reset();
  local.DestroyImmediate(&node);  // its OnDisable must not reach the freed physics world
}

}  // namespace
}  // namespace sf::test
