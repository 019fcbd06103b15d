// Contact and trigger callbacks: enter once per touch, pairs merged over
// colliders and points, triggers entered by a child collider, and callbacks
// that destroy, push or re-layer what they touch.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/physics/PhysicsFixture.h"

namespace sf::test {
namespace {

using CollisionEvents = PhysicsFixture;

TEST_F(CollisionEvents, EnterFiresOnceWhileTouchingAndAgainAfterSeparating) {
  Node& ground = Ground("Ground");
  Node& ball = Ball("Ball", {0, 3, 0});
  ContactLog& groundLog = Log(ground);
  ContactLog& ballLog = Log(ball);
  Seconds(3);  // falls, lands and rests
  ASSERT_EQ(ballLog.enters.size(), 1u);
  ASSERT_EQ(groundLog.enters.size(), 1u);
  EXPECT_TRUE(ballLog.exits.empty());

  const Collision& hit = ballLog.enters[0].collision;
  EXPECT_EQ(hit.node.Get(), &ground);
  EXPECT_TRUE(hit.rigidbody.IsNull());
  EXPECT_EQ(hit.collider.Get(), ground.GetBehaviour<BoxCollider>());
  ASSERT_FALSE(hit.contacts.empty());
  for (const ContactPoint& p : hit.contacts) {
    EXPECT_NEAR(p.normal.y, 1, 1e-3f);  // from the ground towards the ball
    EXPECT_NEAR(p.point.y, 0, 0.15f);   // within what one step at landing speed sinks in
    EXPECT_LE(p.separation, 0.01f);
  }
  EXPECT_GT(hit.relativeVelocity.y, 5);  // it hit the ground at about 7 m/s
  const Collision& seen = groundLog.enters[0].collision;
  EXPECT_EQ(seen.node.Get(), &ball);
  EXPECT_EQ(seen.rigidbody.Get(), &Body(ball));
  EXPECT_NEAR(seen.contacts[0].normal.y, -1, 1e-3f);
  EXPECT_NEAR(seen.relativeVelocity.y, -hit.relativeVelocity.y, 1e-4f);

  ball.SetPosition({0, 3, 0});  // lifted off: they separate
  Steps(2);
  ASSERT_EQ(ballLog.exits.size(), 1u);
  EXPECT_EQ(groundLog.exits.size(), 1u);
  EXPECT_EQ(ballLog.exits[0].collision.node.Get(), &ground);
  EXPECT_TRUE(ballLog.exits[0].collision.contacts.empty());
  Seconds(2);  // and lands again
  EXPECT_EQ(ballLog.enters.size(), 2u);
  EXPECT_EQ(groundLog.enters.size(), 2u);
}

TEST_F(CollisionEvents, TwoBodiesHittingAThirdInTheSameStepGiveTwoEnters) {
  Node& post = world.CreateNode("Post");
  post.AddBehaviour<BoxCollider>();
  ContactLog& postLog = Log(post);
  Node& left = Ball("Left", {-1.5f, 0, 0});
  Node& right = Ball("Right", {1.5f, 0, 0});
  for (Node* n : {&left, &right}) Body(*n).useGravity = false;
  Body(left).SetVelocity({5, 0, 0});
  Body(right).SetVelocity({-5, 0, 0});
  Seconds(1);
  ASSERT_EQ(postLog.enters.size(), 2u);
  EXPECT_EQ(postLog.enters[0].step, postLog.enters[1].step);
  std::vector<Node*> hitters{postLog.enters[0].collision.node.Get(), postLog.enters[1].collision.node.Get()};
  std::sort(hitters.begin(), hitters.end());
  std::vector<Node*> expected{&left, &right};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(hitters, expected);
}

TEST_F(CollisionEvents, OnePairGivesOneEnterWithEveryContactPoint) {
  Node& ground = Ground("Ground");
  ContactLog& groundLog = Log(ground);
  // A dumbbell: one body, two balls on child nodes, landing flat on both at once.
  Node& dumbbell = world.CreateNode("Dumbbell");
  dumbbell.SetPosition({0, 1, 0});
  dumbbell.AddBehaviour<Rigidbody>();
  for (float x : {-1.0f, 1.0f}) {
    Node& end = dumbbell.CreateChild(x < 0 ? "Left" : "Right");
    end.SetLocalPosition({x, 0, 0});
    end.AddBehaviour<SphereCollider>().radius = 0.4f;
  }
  ContactLog& dumbbellLog = Log(dumbbell);
  // A crate: one box resting on the ground touches it at several points at once.
  Node& crate = world.CreateNode("Crate");
  crate.SetPosition({6, 0.6f, 0});
  crate.AddBehaviour<Rigidbody>();
  crate.AddBehaviour<BoxCollider>();
  ContactLog& crateLog = Log(crate);
  Seconds(2);

  ASSERT_EQ(dumbbellLog.enters.size(), 1u);
  const std::vector<ContactPoint>& points = dumbbellLog.enters[0].collision.contacts;
  const bool leftTouches =
      std::any_of(points.begin(), points.end(), [](auto& p) { return p.point.x < -0.9f; });
  const bool rightTouches =
      std::any_of(points.begin(), points.end(), [](auto& p) { return p.point.x > 0.9f; });
  EXPECT_TRUE(leftTouches && rightTouches) << points.size() << " points";
  ASSERT_EQ(crateLog.enters.size(), 1u);
  EXPECT_GE(crateLog.enters[0].collision.contacts.size(), 2u);
  EXPECT_EQ(groundLog.enters.size(), 2u);  // one per body, not one per collider or point
  EXPECT_TRUE(groundLog.exits.empty());
}

TEST_F(CollisionEvents, ATriggerReportsAChildColliderEnteringOnBothSides) {
  Node& zone = world.CreateNode("Zone");
  zone.SetPosition({5, 0, 0});
  auto& zoneCollider = zone.AddBehaviour<BoxCollider>();
  zoneCollider.size = {2, 2, 2};
  zoneCollider.isTrigger = true;
  ContactLog& zoneLog = Log(zone);

  Node& spinner = world.CreateNode("Spinner");
  Rigidbody& body = spinner.AddBehaviour<Rigidbody>();
  body.useGravity = false;
  Node& hull = spinner.CreateChild("Hull");
  hull.SetLocalPosition({0.5f, 0, 0});
  auto& hullCollider = hull.AddBehaviour<SphereCollider>();
  ContactLog& spinnerLog = Log(spinner);
  ContactLog& hullLog = Log(hull);
  body.SetVelocity({5, 0, 0});
  Seconds(3);

  ASSERT_EQ(zoneLog.triggerEnters.size(), 1u);
  EXPECT_EQ(zoneLog.triggerEnters[0].Get(), &hullCollider);
  ASSERT_EQ(spinnerLog.triggerEnters.size(), 1u);
  EXPECT_EQ(spinnerLog.triggerEnters[0].Get(), &zoneCollider);
  ASSERT_EQ(hullLog.triggerEnters.size(), 1u);
  EXPECT_EQ(hullLog.triggerEnters[0].Get(), &zoneCollider);
  EXPECT_EQ(zoneLog.triggerExits.size(), 1u);  // it went straight through
  EXPECT_EQ(spinnerLog.triggerExits.size(), 1u);
  EXPECT_TRUE(zoneLog.enters.empty());
  EXPECT_GT(spinner.Position().x, 12);
  EXPECT_NEAR(body.Velocity().x, 5, 1e-4f);
}

TEST_F(CollisionEvents, ACallbackMayDestroyTheBodiesOfThePairAtOnce) {
  Node& ground = Ground("Ground");
  Node& first = Ball("First", {-2, 1, 0});
  Node& second = Ball("Second", {2, 1, 0});
  const ObjectId firstId = first.Id(), secondId = second.Id();
  Log(first);  // queued calls to these must be dropped, not run on freed memory
  Log(second);
  // The ground destroys whatever lands on it, there and then.
  Log(ground, [this](ContactLog&, const Collision& c) { world.DestroyImmediate(c.node.Get()); });
  Seconds(1);
  EXPECT_EQ(Object::Find(firstId), nullptr);
  EXPECT_EQ(Object::Find(secondId), nullptr);
  EXPECT_EQ(physics.Stats().rigidbodies, 0u);
  EXPECT_EQ(physics.Stats().collisionObjects, 1u);
  Seconds(1);  // and the world steps on without them
}

TEST_F(CollisionEvents, ABodyDestroyingItselfLeavesTheOtherSideANullHandle) {
  Node& ground = Ground("Ground");
  ContactLog& groundLog = Log(ground);
  Node& ball = Ball("Ball", {0, 1, 0});
  const ObjectId ballId = ball.Id();
  int selfCalls = 0;
  Log(ball, [&](ContactLog& self, const Collision&) {
    ++selfCalls;
    world.DestroyImmediate(&self.GetNode());
  });
  Seconds(1);
  EXPECT_EQ(Object::Find(ballId), nullptr);
  EXPECT_LE(selfCalls, 1);
  // The ground still heard of the landing, whichever call came first; its handles now read null.
  ASSERT_EQ(groundLog.enters.size(), 1u);
  EXPECT_TRUE(groundLog.enters[0].collision.node.IsNull());
  EXPECT_TRUE(groundLog.enters[0].collision.rigidbody.IsNull());
}

TEST_F(CollisionEvents, ADeferredDestroyInACallbackRemovesTheBodyAtTheEndOfTheFrame) {
  Ground("Ground");
  Node& ball = Ball("Ball", {0, 1, 0});
  Log(ball, [this](ContactLog& self, const Collision&) { world.Destroy(&self.GetNode()); });
  Seconds(1);
  EXPECT_EQ(physics.Stats().rigidbodies, 0u);
  EXPECT_EQ(physics.Stats().collisionObjects, 1u);
}

TEST_F(CollisionEvents, ACallbackMayPushTeleportAndReLayerWhatItTouches) {
  Ground("Ground");
  Node& bouncer = Ball("Bouncer", {-3, 1, 0});
  ContactLog& bouncerLog = Log(bouncer, [](ContactLog& self, const Collision&) {
    Body(self.GetNode()).AddForce({0, 8, 0}, ForceMode::VelocityChange);
  });
  Node& ghost = Ball("Ghost", {3, 1, 0});
  physics.SetLayerCollision(0, 7, false);
  Log(ghost, [](ContactLog& self, const Collision&) { self.GetNode().SetLayer(7); });
  Node& jumper = Ball("Jumper", {0, 1, 0});
  ContactLog& jumperLog = Log(jumper, [](ContactLog& self, const Collision&) {
    if (self.enters.size() == 1) self.GetNode().SetPosition({0, 5, 0});
  });
  Seconds(0.5);
  EXPECT_GT(Body(bouncer).Velocity().y, 5);  // bounced up by its own callback
  Seconds(3);
  EXPECT_LT(ghost.Position().y, -5);  // fell through once on layer 7
  EXPECT_GE(bouncerLog.enters.size(), 2u);
  EXPECT_EQ(jumperLog.enters.size(), 2u);  // teleported up, landed again
  EXPECT_NEAR(jumper.Position().y, 0.5f, 0.02f);
}

}  // namespace
}  // namespace sf::test
