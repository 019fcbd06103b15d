// Every collider shape, stretched by its node's scale: a body of each kind
// comes to rest on the ground at the height its scaled shape gives it.
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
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
  const std::vector<Vec3> cube{{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f},
                               {0.5f, 0.5f, -0.5f},   {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f},
                               {-0.5f, 0.5f, 0.5f},   {0.5f, 0.5f, 0.5f}};
  const Row rows[] = {
      {"sphere, scaled by its largest axis", {1, 2, 1}, [](Node& n) { n.AddBehaviour<SphereCollider>(); }, 1},
      {"sphere off centre",
       {1, 1, 1},
       [](Node& n) {
         n.AddBehaviour<SphereCollider>().center = {0, 1, 0};
       },
       -0.5f},
      {"upright capsule, stretched", {1, 2, 1}, [](Node& n) { n.AddBehaviour<CapsuleCollider>(); }, 2},
      {"capsule along X, lying down",
       {3, 1, 1},
       [](Node& n) { n.AddBehaviour<CapsuleCollider>().direction = 0; },
       0.5f},
      {"squat cylinder", {2, 0.5f, 2}, [](Node& n) { n.AddBehaviour<CylinderCollider>(); }, 0.5f},
      {"tall box", {1, 3, 1}, [](Node& n) { n.AddBehaviour<BoxCollider>(); }, 1.5f},
      {"hull of a cube, doubled",
       {2, 2, 2},
       [&](Node& n) { n.AddBehaviour<ConvexHullCollider>().points = cube; },
       1},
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

TEST_F(ColliderShapes, StaticBoxesAndHullsShrinkWithTheirParentWithoutARebuild) {
  // The platform's border boxes and hole hulls, as the platform shrinks frame after frame: each
  // scale is taken in place, and the shape is the one a fresh build at that scale gives.
  struct Row {
    const char* name;
    bool trigger;
    std::function<void(Node&)> add;
    float margin;  // Bullet keeps a hull's margin outside its points, a box's inside its size
  };
  const std::vector<Vec3> cube{{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f},
                               {0.5f, 0.5f, -0.5f},   {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f},
                               {-0.5f, 0.5f, 0.5f},   {0.5f, 0.5f, 0.5f}};
  const Row rows[] = {
      {"box", false, [](Node& n) { n.AddBehaviour<BoxCollider>(); }, 0},
      {"box trigger", true, [](Node& n) { n.AddBehaviour<BoxCollider>(); }, 0},
      {"hull trigger", true, [&](Node& n) { n.AddBehaviour<ConvexHullCollider>().points = cube; }, 0.04f},
  };
  /// A piece 2 m out from its platform's centre, at `z`, the platform scaled by `scale`.
  auto piece = [&](const Row& row, float z, float scale) -> Node& {
    Node& platform = world.CreateNode("Platform");
    platform.SetPosition({0, 0, z});
    platform.SetLocalScale({scale, scale, scale});
    Node& node = platform.CreateChild("Piece");
    node.SetLocalPosition({2, 0, 0});
    row.add(node);
    node.GetBehaviour<Collider>()->isTrigger = row.trigger;
    return platform;
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Node& platform = piece(row, 0, 1);
    Steps(1);
    size_t rebuilds = 0;
    for (float scale = 0.9f; scale > 0.3f; scale -= 0.1f) {
      platform.SetLocalScale({scale, scale, scale});
      const size_t before = physics.Stats().shapeBuilds;
      Node& fresh = piece(row, 10, scale);
      RaycastHit hit, freshHit;
      ASSERT_TRUE(physics.Raycast({2 * scale, 10, 0}, {0, -1, 0}, 20, PhysicsWorld::kAllLayers, &hit));
      ASSERT_TRUE(physics.Raycast({2 * scale, 10, 10}, {0, -1, 0}, 20, PhysicsWorld::kAllLayers, &freshHit));
      rebuilds += physics.Stats().shapeBuilds - before - 1;  // the fresh piece's own build aside
      EXPECT_NEAR(hit.point.y, freshHit.point.y, 1e-4f)
          << "at scale " << scale;  // the ray cast's own precision
      EXPECT_NEAR(hit.point.y, 0.5f * scale + row.margin, 0.01f) << "at scale " << scale;
      EXPECT_FALSE(physics.Raycast({2.6f * scale + row.margin, 10, 0}, {0, -1, 0}, 20,
                                   PhysicsWorld::kAllLayers, nullptr))
          << "at scale " << scale;
      world.Destroy(&fresh);
      Steps(1);
    }
    EXPECT_EQ(rebuilds, 0u);
    world.Destroy(&platform);
    Frames(1);
  }
}

}  // namespace
}  // namespace sf::test
