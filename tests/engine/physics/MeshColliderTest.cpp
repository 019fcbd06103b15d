// Static triangle meshes: the shrinking platform, one Bullet tree per mesh
// however many colliders share it and however their scale changes, and mesh
// data that does not hold together.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace sf::test {
namespace {

using MeshColliders = PhysicsFixture;

std::shared_ptr<const TriangleMesh> DiscMesh(float radius) {
  return std::make_shared<const TriangleMesh>(TriangleMesh::Disc(radius, 64));
}

Node& Platform(World& world, std::shared_ptr<const TriangleMesh> mesh, Vec3 position = Vec3::Zero()) {
  Node& node = world.CreateNode("Platform");
  node.SetPosition(position);
  node.AddBehaviour<MeshCollider>().mesh = std::move(mesh);
  return node;
}

TEST_F(MeshColliders, ABallRestingOnAShrinkingDiscFallsOnceTheRimPassesIt) {
  Node& platform = Platform(world, DiscMesh(10));
  Node& ball = Ball("Ball", {6, 0.5f, 0});
  Seconds(3);
  ASSERT_NEAR(ball.Position().y, 0.5f, 0.02f);
  ASSERT_TRUE(Body(ball).IsSleeping());  // at rest long enough to sleep: shrinking must wake it
  const PhysicsStats before = physics.Stats();

  float scale = 1;
  bool fell = false;
  for (int step = 0; step < 200 && !fell; ++step) {
    scale *= 0.995f;
    platform.SetLocalScale({scale, scale, scale});
    Steps(1);
    const float rim = 10 * scale;
    if (rim > 6.3f) {
      ASSERT_NEAR(ball.Position().y, 0.5f, 0.02f) << "rim at " << rim;
    }
    fell = ball.Position().y < -1;
  }
  EXPECT_TRUE(fell);
  EXPECT_LT(10 * scale, 6.0f);  // not before the rim went past the ball
  EXPECT_GT(10 * scale, 4.5f);  // and soon after
  const PhysicsStats after = physics.Stats();
  EXPECT_EQ(after.meshTreesBuilt, 1u);
  EXPECT_EQ(after.shapeBuilds, before.shapeBuilds);  // rescaled in place, never rebuilt
}

TEST_F(MeshColliders, CollidersSharingAMeshShareOneTree) {
  auto mesh = DiscMesh(3);
  Platform(world, mesh, {0, 0, 0});
  Platform(world, mesh, {10, 0, 0}).SetLocalScale({2, 1, 2});
  Node& onFirst = Ball("OnFirst", {2, 1, 0});
  Node& onSecond = Ball("OnSecond", {15, 1, 0});  // beyond the unscaled rim, inside the scaled one
  Seconds(2);
  EXPECT_NEAR(onFirst.Position().y, 0.5f, 0.02f);
  EXPECT_NEAR(onSecond.Position().y, 0.5f, 0.02f);
  EXPECT_EQ(physics.Stats().meshTreesBuilt, 1u);
}

TEST_F(MeshColliders, BrokenMeshDataIsLoggedAndLeftOut) {
  LogCapture log;
  auto broken = std::make_shared<TriangleMesh>(TriangleMesh::Disc(5, 8));
  broken->indices.insert(broken->indices.end(), {0, 1, 99, 2});  // a bad vertex, a stray index
  Platform(world, broken);
  auto empty = std::make_shared<TriangleMesh>();
  Platform(world, empty, {20, 0, 0});
  Platform(world, nullptr, {40, 0, 0});
  Node& onBroken = Ball("OnBroken", {1, 1, 0});
  Node& onEmpty = Ball("OnEmpty", {20, 1, 0});
  Seconds(2);
  EXPECT_TRUE(log.Contains("1 triangles with a missing or broken vertex"));
  EXPECT_TRUE(log.Contains("not a multiple of 3"));
  EXPECT_TRUE(log.Contains("no usable triangle"));
  EXPECT_TRUE(log.Contains("has no mesh"));
  EXPECT_NEAR(onBroken.Position().y, 0.5f, 0.02f);  // the good triangles still hold it
  EXPECT_LT(onEmpty.Position().y, -5);
}

TEST_F(MeshColliders, AMeshUnderARigidbodyIsLeftOutWithAWarning) {
  LogCapture log;
  Node& raft = world.CreateNode("Raft");
  raft.SetPosition({0, 5, 0});
  raft.AddBehaviour<Rigidbody>();
  raft.AddBehaviour<MeshCollider>().mesh = DiscMesh(2);
  Ground("Ground");
  Steps(2);
  EXPECT_TRUE(log.Contains("can only be static"));
  EXPECT_EQ(
      log.Count(
          "physics: the collider on 'Raft' can only be static; it is left out of the rigidbody on 'Raft'"),
      1u);
  Seconds(2);
  EXPECT_LT(raft.Position().y, -5);  // nothing of it collides: it falls through the ground
}

}  // namespace
}  // namespace sf::test
