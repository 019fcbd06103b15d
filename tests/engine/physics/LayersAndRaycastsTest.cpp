// Layers decide what collides and what a ray sees; changes to layers, to the
// matrix and to a body's colliders are picked up while the game runs.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace sf::test {
namespace {

using Layers = PhysicsFixture;

// One ball and ground pair stands in its own column per row, and a ball that its ground ignores
// falls past it. The pair is switched off once, as (3, 4), yet the rows 3/4 and 4/3 both expect a
// fall, so the matrix has to work in either order.
TEST_F(Layers, TheMatrixDecidesWhichContactsAndTriggersHappen) {
  physics.SetLayerCollision(3, 4, false);
  struct Row {
    int ballLayer, groundLayer;
    bool rests;
  };
  const Row rows[] = {{3, 4, false}, {4, 3, false}, {3, 5, true}, {4, 4, true}, {0, 0, true}};
  int n = 0;
  std::vector<std::pair<const Row*, ContactLog*>> logs;
  std::vector<Node*> balls;
  for (const Row& row : rows) {
    // Grounds are 10 wide and 30 apart: the second one spans x = 25 to 35, so a ball that falls
    // through cannot land on a neighbour's ground.
    const float x = 30.0f * static_cast<float>(n++);
    Node& ground = Ground("Ground", {x, 0, 0}, 10);
    ground.SetLayer(row.groundLayer);
    Node& ball = Ball("Ball", {x, 2, 0});
    ball.SetLayer(row.ballLayer);
    logs.emplace_back(&row, &Log(ball));
    balls.push_back(&ball);
  }
  // A trigger on layer 4 that a ball on layer 3 passes unseen.
  Node& zone = world.CreateNode("Zone");
  // Sits in the first row's column, where the ball drops from y = 2 to below the ground and so has
  // to pass right through the box.
  zone.SetPosition({0, 1, 0});
  zone.SetLayer(4);
  auto& zoneBox = zone.AddBehaviour<BoxCollider>();
  zoneBox.isTrigger = true;
  ContactLog& zoneLog = Log(zone);
  // Two seconds of free fall cover almost 20 m, which puts a ball that was let through far below
  // the -5 checked for.
  Seconds(2);
  for (size_t i = 0; i < logs.size(); ++i) {
    const Row& row = *logs[i].first;
    SCOPED_TRACE(::testing::Message() << "ball on " << row.ballLayer << ", ground on " << row.groundLayer);
    EXPECT_EQ(logs[i].second->enters.size(), row.rests ? 1u : 0u);
    if (row.rests) {
      EXPECT_NEAR(balls[i]->Position().y, 0.5f, 0.02f);
    } else {
      EXPECT_LT(balls[i]->Position().y, -5);
    }
  }
  EXPECT_TRUE(zoneLog.triggerEnters.empty());
  EXPECT_FALSE(physics.LayersCollide(3, 4));
  EXPECT_TRUE(physics.LayersCollide(4, 4));
}

TEST_F(Layers, ChangesToALayerOrToTheMatrixArePickedUpAtTheNextStep) {
  Ground("Ground", {0, 0, 0}, 4).SetLayer(2);
  Ground("Ground", {10, 0, 0}, 4);
  Node& left = Ball("Left", {0, 0.5f, 0});
  Node& right = Ball("Right", {10, 0.5f, 0});
  Seconds(1);
  ASSERT_NEAR(left.Position().y, 0.5f, 0.02f);
  ASSERT_NEAR(right.Position().y, 0.5f, 0.02f);
  physics.SetLayerCollision(0, 2, false);  // the left ground stops holding layer 0
  right.SetLayer(9);
  physics.SetLayerCollision(9, 0, false);  // and the right ball leaves for a layer the ground ignores
  // Nothing pushes or moves the balls here, so bodies already at rest have to start falling
  // because of the layer settings alone. One second takes them to about y = -4.5.
  Seconds(1);
  EXPECT_LT(left.Position().y, -2);
  EXPECT_LT(right.Position().y, -2);
}

TEST_F(Layers, LayersOutsideTheRangeAreRefusedOrTreatedAsLayerZero) {
  LogCapture log;
  physics.SetLayerCollision(0, 32, false);
  EXPECT_TRUE(log.Contains("layers are 0-31"));
  // If layer 32 wrapped round to 0, the refused call would have switched off the pair 0-0.
  EXPECT_TRUE(physics.LayersCollide(0, 0));
  Ground("Ground");
  Node& ball = Ball("Ball", {0, 0.5f, 0});
  ball.SetLayer(40);
  Seconds(1);
  EXPECT_TRUE(log.Contains("outside 0-31"));
  EXPECT_NEAR(ball.Position().y, 0.5f, 0.02f);  // rests as layer 0 would
}

// Lines its targets up along one ray so that mask, reach and trigger setting decide which is hit
// first. A box face lies 0.5 before its node, so the wall at 5 is hit at 4.5.
class Raycasts : public PhysicsFixture {
 protected:
  // Along +X from the origin: a trigger at 3 (layer 1), a wall at 5 (layer 1), a wall at 10
  // (layer 2), and at 15 a body whose collider sits on a child node on layer 3.
  Node& Wall(std::string name, float x, int layer, bool trigger = false) {
    Node& node = world.CreateNode(std::move(name));
    node.SetPosition({x, 0, 0});
    node.SetLayer(layer);
    node.AddBehaviour<BoxCollider>().isTrigger = trigger;
    return node;
  }
  // These initialisers run in declaration order, after the base fixture has built the world. The
  // body has to come before the part, which is its child.
  Node& trigger = Wall("Trigger", 3, 1, true);
  Node& nearWall = Wall("Near", 5, 1);
  Node& farWall = Wall("Far", 10, 2);
  Node& body = world.CreateNode("Body");
  Node& part = body.CreateChild("Part");

  void SetUp() override {
    body.SetPosition({15, 0, 0});
    // Gravity would pull the body off the line of the rays as soon as a test steps.
    body.AddBehaviour<Rigidbody>().useGravity = false;
    // Only the child is put on layer 3, so a hit with that mask shows that the collider's own node
    // is matched, not the body's.
    part.SetLayer(3);
    part.AddBehaviour<SphereCollider>();
  }
  static constexpr uint32_t Bits(std::initializer_list<int> layers) {
    uint32_t mask = 0;
    // Bits({2, 3}) gives 4 | 8 = 12. The shifted one is unsigned, so layer 31 works too.
    for (int l : layers) mask |= uint32_t{1} << l;
    return mask;
  }
};

TEST_F(Raycasts, HitTheClosestColliderOnTheMaskWithinReach) {
  struct Row {
    const char* name;
    uint32_t mask;
    float maxDistance;
    RaycastTriggers triggers;
    Node* hit;  // nullptr: no hit
    float distance;
  };
  const Row rows[] = {
      {"every layer", PhysicsWorld::kAllLayers, 100, RaycastTriggers::Hit, &trigger, 2.5f},
      {"every layer, through triggers", PhysicsWorld::kAllLayers, 100, RaycastTriggers::Ignore, &nearWall,
       4.5f},
      {"layer 2", Bits({2}), 100, RaycastTriggers::Hit, &farWall, 9.5f},
      {"layer 2, out of reach", Bits({2}), 9, RaycastTriggers::Hit, nullptr, 0},
      {"layer 2, just in reach", Bits({2}), 9.6f, RaycastTriggers::Hit, &farWall, 9.5f},
      {"layer 3: a body's child collider", Bits({3}), 100, RaycastTriggers::Hit, &body, 14.5f},
      {"layers 2 and 3", Bits({2, 3}), 100, RaycastTriggers::Hit, &farWall, 9.5f},
      {"no layer", 0, 100, RaycastTriggers::Hit, nullptr, 0},
      {"an unused layer", Bits({8}), 100, RaycastTriggers::Hit, nullptr, 0},
  };
  Steps(1);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RaycastHit hit;
    // The direction need not be of unit length.
    const bool found = physics.Raycast({0, 0, 0}, {2, 0, 0}, row.maxDistance, row.mask, &hit, row.triggers);
    ASSERT_EQ(found, row.hit != nullptr);
    if (!found) continue;
    EXPECT_EQ(hit.node.Get(), row.hit);
    // Distance is in world units: counted in lengths of the direction (2, 0, 0), the wall at 9.5
    // would read 4.75.
    EXPECT_NEAR(hit.distance, row.distance, 1e-3f);
    EXPECT_NEAR(hit.point.x, row.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
  }
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast({0, 0, 0}, {1, 0, 0}, 100, Bits({3}), &hit));
  // The hit's node is the body, so the collider handle is what tells which child shape was struck.
  EXPECT_EQ(hit.collider.Get(), part.GetBehaviour<SphereCollider>());
  EXPECT_EQ(hit.rigidbody.Get(), body.GetBehaviour<Rigidbody>());
  // A direction without length or a reach of zero finds nothing, even with every layer in the
  // mask.
  EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 0}, 100, PhysicsWorld::kAllLayers, &hit));
  EXPECT_FALSE(physics.Raycast({0, 0, 0}, {1, 0, 0}, 0, PhysicsWorld::kAllLayers, &hit));
  EXPECT_TRUE(physics.Raycast({0, 0, 0}, {1, 0, 0}, 100, PhysicsWorld::kAllLayers, nullptr));
}

// No step runs after the first one, so each cast has to see the change made just before it.
TEST_F(Raycasts, SeeWhatChangedSinceTheLastStep) {
  Steps(1);
  auto hitNode = [&](uint32_t mask) {
    RaycastHit hit;
    return physics.Raycast({0, 0, 0}, {1, 0, 0}, 100, mask, &hit) ? hit.node.Get() : nullptr;
  };
  part.SetActive(false);  // the body's only collider is switched off
  EXPECT_EQ(hitNode(Bits({3})), nullptr);
  part.SetActive(true);
  EXPECT_EQ(hitNode(Bits({3})), &body);
  farWall.SetLayer(3);  // a layer change
  EXPECT_EQ(hitNode(Bits({3})), &farWall);
  farWall.SetPosition({20, 0, 0});  // moved behind the body
  EXPECT_EQ(hitNode(Bits({3})), &body);
  Node& late = Wall("Late", 7, 3);  // added just now
  EXPECT_EQ(hitNode(Bits({3})), &late);
  // The sphere's near side is now at 5.5, ahead of the late wall's face at 6.5. The near wall is
  // closer still, but layer 1 is not in the mask.
  body.SetPosition({6, 0, 0});  // a teleported body
  EXPECT_EQ(hitNode(Bits({3})), &body);
  trigger.GetBehaviour<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(hitNode(Bits({1})), &nearWall);
}

// Calls FixedStep directly, so a step can be 0.1 s long and exactly one runs per pass.
TEST_F(Raycasts, SeeABodyWhereEveryStepLeftIt) {
  // Moving up at 10 m/s: each 0.1 s step carries the ball a metre out of the ray's line at y = 0.
  body.GetBehaviour<Rigidbody>()->SetVelocity({0, 10, 0});
  auto hitsAt = [&](float y) {
    RaycastHit hit;
    return physics.Raycast({0, y, 0}, {1, 0, 0}, 100, Bits({3}), &hit) && hit.node.Get() == &body;
  };
  EXPECT_TRUE(hitsAt(0));
  for (int step = 1; step <= 2; ++step) {
    physics.FixedStep(0.1f);
    float y = body.Position().y;
    EXPECT_NEAR(y, static_cast<float>(step), 0.05f);
    EXPECT_TRUE(hitsAt(y)) << "after step " << step;
    // The sphere's radius is 0.5, so a ray one metre lower can only hit a position kept from
    // before the step.
    EXPECT_FALSE(hitsAt(y - 1)) << "not where the step before left it";
  }
}

TEST_F(Raycasts, AColliderLeavingABodyLeavesItsShape) {
  Node& second = body.CreateChild("Second");
  // The offset is local to the body: 15 - 2 puts the box at x = 13 and its near face at 12.5.
  second.SetLocalPosition({-2, 0, 0});
  second.SetLayer(4);
  second.AddBehaviour<BoxCollider>();
  Steps(1);
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast({0, 0, 0}, {1, 0, 0}, 100, Bits({4}), &hit));
  EXPECT_NEAR(hit.distance, 12.5f, 1e-3f);
  EXPECT_EQ(hit.node.Get(), &body);
  // Destroy is deferred, so a frame has to run before the shape is gone.
  world.Destroy(second.GetBehaviour<BoxCollider>());
  Frames(1);
  EXPECT_FALSE(physics.Raycast({0, 0, 0}, {1, 0, 0}, 100, Bits({4}), &hit));
  // The body's other shape has to survive the removal and still lead back to its own collider.
  EXPECT_TRUE(physics.Raycast({0, 0, 0}, {1, 0, 0}, 100, Bits({3}), &hit));
  EXPECT_EQ(hit.collider.Get(), part.GetBehaviour<SphereCollider>());
}

}  // namespace
}  // namespace sf::test
