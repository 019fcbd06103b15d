// Every collider shape, stretched by its node's scale: a body of each kind
// comes to rest on the ground at the height its scaled shape gives it.
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConvexHullCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace sf::test {
namespace {

using ColliderShapes = PhysicsFixture;

TEST_F(ColliderShapes, RestAtTheHeightOfTheirScaledShape) {
  struct Row {
    const char* name;
    Vec3 scale;
    std::function<void(Node&)> add;
    float restingHeight;  // of the node above the ground
  };
  const std::vector<Vec3> cube{{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, -0.5f},
                               {-0.5f, -0.5f, 0.5f},  {0.5f, -0.5f, 0.5f},  {-0.5f, 0.5f, 0.5f},  {0.5f, 0.5f, 0.5f}};
  const Row rows[] = {
      {"sphere, scaled by its largest axis", {1, 2, 1}, [](Node& n) { n.AddBehaviour<SphereCollider>(); }, 1},
      {"sphere off centre", {1, 1, 1}, [](Node& n) { n.AddBehaviour<SphereCollider>().center = {0, 1, 0}; }, -0.5f},
      {"upright capsule, stretched", {1, 2, 1}, [](Node& n) { n.AddBehaviour<CapsuleCollider>(); }, 2},
      {"capsule along X, lying down", {3, 1, 1},
       [](Node& n) { n.AddBehaviour<CapsuleCollider>().direction = 0; }, 0.5f},
      {"squat cylinder", {2, 0.5f, 2}, [](Node& n) { n.AddBehaviour<CylinderCollider>(); }, 0.5f},
      {"tall box", {1, 3, 1}, [](Node& n) { n.AddBehaviour<BoxCollider>(); }, 1.5f},
      {"hull of a cube, doubled", {2, 2, 2}, [&](Node& n) { n.AddBehaviour<ConvexHullCollider>().points = cube; }, 1},
  };
  Ground("Ground", Vec3::Zero(), 100);
  std::vector<Node*> nodes;
  float x = -40;
  for (const Row& row : rows) {
    Node& node = world.CreateNode(row.name);
    node.SetPosition({x += 10, row.restingHeight + 1, 0});
    node.SetLocalScale(row.scale);
    node.AddBehaviour<Rigidbody>().constraints = RigidbodyConstraints::FreezeRotation;
    row.add(node);
    nodes.push_back(&node);
  }
  Seconds(3);
  for (size_t i = 0; i < nodes.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    // Bullet keeps a hull's margin of 0.04 outside its points.
    EXPECT_NEAR(nodes[i]->Position().y, rows[i].restingHeight, 0.05f);
  }
}

TEST_F(ColliderShapes, AStaticShapeFollowsItsNodeScale) {
  Node& post = world.CreateNode("Post");
  post.AddBehaviour<CylinderCollider>();  // radius 0.5, height 2, centred
  Steps(1);
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast({0, 10, 0}, {0, -1, 0}, 20, PhysicsWorld::kAllLayers, &hit));
  EXPECT_NEAR(hit.point.y, 1, 1e-3f);
  post.SetLocalScale({1, 3, 1});
  ASSERT_TRUE(physics.Raycast({0, 10, 0}, {0, -1, 0}, 20, PhysicsWorld::kAllLayers, &hit));
  EXPECT_NEAR(hit.point.y, 3, 1e-3f);
  EXPECT_FALSE(physics.Raycast({0.8f, 10, 0}, {0, -1, 0}, 20, PhysicsWorld::kAllLayers, &hit));
  post.SetLocalScale({2, 3, 2});
  EXPECT_TRUE(physics.Raycast({0.8f, 10, 0}, {0, -1, 0}, 20, PhysicsWorld::kAllLayers, &hit));
}

}  // namespace
}  // namespace sf::test
