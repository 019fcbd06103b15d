// The transform of a node: world pose through a chain of parents with
// rotation and scale, re-parenting with and without keeping the world pose,
// point conversions, LookAt and Euler angles.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/engine/core/Near.h"
#include "tests/engine/core/WorldFixture.h"

namespace sf::test {
namespace {

/// Root (at x 10, turned 90 degrees right, scale 2) > Arm (pitched 90 degrees down, tall) > Hand.
class Transforms : public WorldFixture {
 protected:
  // References are initialised in declaration order and a child needs its parent to exist, so
  // root, arm and hand must stay in this order.
  Node& root = MakeNode("Root");
  Node& arm = MakeNode("Arm", &root);
  Node& hand = MakeNode("Hand", &arm);

  void SetUp() override {
    root.SetLocalPosition({10, 0, 0});
    root.SetLocalEulerAngles({0, 90, 0});
    root.SetLocalScale({2, 2, 2});
    arm.SetLocalPosition({0, 0, 1});
    arm.SetLocalEulerAngles({90, 0, 0});
    arm.SetLocalScale({1, 3, 1});
    hand.SetLocalPosition({0, 1, 0});
  }
};

TEST_F(Transforms, WorldPoseFollowsTheParentChain) {
  // Worked out by hand: turning right maps +Z to +X and +X to -Z; pitching
  // down maps +Z to -Y and +Y to +Z.
  struct Row {
    const char* name;
    Node* node;
    Vec3 position, forward, up, right, lossyScale;
  };
  // Arm: its local z of 1 is doubled by the root's scale and turned to +X, so x = 10 + 2 = 12.
  // Hand: its local y of 1 becomes 3 * 2 = 6 along the arm's up, +X, so x = 12 + 6 = 18. The hand
  // has no turn or scale of its own.
  const Row rows[] = {
      {"root", &root, {10, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}, {2, 2, 2}},
      {"arm", &arm, {12, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, -1}, {2, 6, 2}},
      {"hand", &hand, {18, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, -1}, {2, 6, 2}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(Near(row.node->Position(), row.position));
    EXPECT_TRUE(Near(row.node->Forward(), row.forward));
    EXPECT_TRUE(Near(row.node->Up(), row.up));
    EXPECT_TRUE(Near(row.node->Right(), row.right));
    EXPECT_TRUE(Near(row.node->LossyScale(), row.lossyScale));
  }
  // One unit along the hand's own X: through the root's scale of 2 along its right, -Z.
  EXPECT_TRUE(Near(hand.TransformPoint({1, 0, 0}), {18, 0, -2}));
  // A direction takes the rotation but not the scale or position: the result has length 1 although
  // the hand's z scale is 2.
  EXPECT_TRUE(Near(hand.TransformDirection({0, 0, 1}), {0, -1, 0}));
}

TEST_F(Transforms, SettingTheWorldPoseUnderAParentSolvesTheLocalPose) {
  hand.SetPosition({20, 5, -3});
  hand.SetRotation(Quat::Euler({10, 20, 30}));
  EXPECT_TRUE(Near(hand.Position(), {20, 5, -3}));
  EXPECT_TRUE(SameRotation(hand.Rotation(), Quat::Euler({10, 20, 30})));
  EXPECT_TRUE(Near(arm.TransformPoint(hand.LocalPosition()), {20, 5, -3}));
  hand.SetEulerAngles({0, 45, 0});
  EXPECT_TRUE(SameAngles(hand.EulerAngles(), {0, 45, 0}));
}

TEST_F(Transforms, PointsAndDirectionsRoundTrip) {
  const Vec3 points[] = {{0, 0, 0}, {1, 2, 3}, {-4.5f, 0.25f, 9}, {100, -50, 7}};
  for (Node* node : {&root, &arm, &hand}) {
    for (Vec3 p : points) {
      // Coordinates reach a few hundred here, as -50 along the hand's y becomes -300, where
      // neighbouring floats lie about 3e-5 apart; hence the wide tolerance.
      EXPECT_TRUE(Near(node->InverseTransformPoint(node->TransformPoint(p)), p, 1e-3f)) << node->Name();
      EXPECT_TRUE(Near(node->TransformPoint(node->InverseTransformPoint(p)), p, 1e-3f)) << node->Name();
      EXPECT_TRUE(Near(node->InverseTransformDirection(node->TransformDirection(p)), p, 1e-3f))
          << node->Name();
    }
  }
}

TEST_F(Transforms, SetParentKeepsTheWorldPoseOrTheLocalOne) {
  Node& holder = MakeNode("Holder");  // a uniform scale, so the world pose can be kept exactly
  holder.SetLocalPosition({-3, 4, 5});
  holder.SetLocalEulerAngles({0, 30, 15});
  holder.SetLocalScale({0.5f, 0.5f, 0.5f});
  struct Row {
    const char* name;
    Node* newParent;
    bool worldPositionStays;
  };
  const Row rows[] = {
      {"to a holder, keeping the world pose", &holder, true},
      {"to a holder, keeping the local pose", &holder, false},
      {"to the scene root, keeping the world pose", nullptr, true},
      {"to the scene root, keeping the local pose", nullptr, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Node& n = MakeNode("Moving", &arm);
    n.SetLocalPosition({1, 1, 1});
    n.SetLocalEulerAngles({0, 0, 45});
    const Vec3 worldPosition = n.Position(), localPosition = n.LocalPosition();
    const Quat worldRotation = n.Rotation(), localRotation = n.LocalRotation();
    const Vec3 worldScale = n.LossyScale();

    n.SetParent(row.newParent, row.worldPositionStays);
    EXPECT_EQ(n.Parent(), row.newParent);
    if (row.worldPositionStays) {
      EXPECT_TRUE(Near(n.Position(), worldPosition, 1e-3f));
      EXPECT_TRUE(SameRotation(n.Rotation(), worldRotation));
      EXPECT_TRUE(Near(n.LossyScale(), worldScale, 1e-3f));
    } else {
      EXPECT_TRUE(Near(n.LocalPosition(), localPosition));
      EXPECT_TRUE(SameRotation(n.LocalRotation(), localRotation));
      // With the local pose kept, the node lands wherever the new parent puts that same local
      // point; with no parent, local and world coincide, so (1, 1, 1) becomes the world position.
      Vec3 expected = row.newParent ? row.newParent->TransformPoint(localPosition) : localPosition;
      EXPECT_TRUE(Near(n.Position(), expected, 1e-3f));
    }
    if (!row.newParent) {
      EXPECT_EQ(world.Scenes().ActiveScene().Find("Moving"), &n);
    }
    // Removed at once, since no frame runs in this loop: a deferred Destroy would leave the node
    // in place, and a later row's Find could return it.
    world.DestroyImmediate(&n);
  }
}

TEST_F(Transforms, SetParentRefusesToMakeALoop) {
  // The node itself, its child and its grandchild would each close a loop. A refused call must
  // leave the hand at x = 18.
  for (Node* newParent : {&root, &arm, &hand}) {
    root.SetParent(newParent);
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_TRUE(Near(hand.Position(), {18, 0, 0}));
  }
}

TEST_F(Transforms, LookAtTurnsForwardTowardsTheTarget) {
  const Vec3 targets[] = {{5, 0, 0}, {-3, 0, -3}, {1, 1, 1}, {0, 8, 0}, {0, -2, 0.001f}};
  for (Node* node : {&root, &hand}) {
    for (Vec3 target : targets) {
      // The position is read anew because turning the root has moved the hand. Straight up, (0, 8,
      // 0), is the hard case: it is parallel to the usual up vector, and the resulting up is
      // level, so its y of 0 needs the small tolerance below.
      Vec3 target2 = node->Position() + target;
      node->LookAt(target2);
      Vec3 forward = node->Forward();
      EXPECT_TRUE(Near(forward, target.Normalized(), 1e-3f)) << node->Name();
      EXPECT_NEAR(Dot(node->Up(), forward), 0, 1e-3f);
      EXPECT_GE(node->Up().y, -1e-3f) << "up stays on the side of the sky";
    }
  }
  Quat before = hand.Rotation();
  hand.LookAt(hand.Position());  // no direction: keeps the rotation
  EXPECT_TRUE(SameRotation(hand.Rotation(), before));
  EXPECT_TRUE(SameRotation(Quat::LookRotation({0, 0, 1}), Quat::Identity()));
  EXPECT_TRUE(Near(Quat::LookRotation({1, 0, 0}, {0, 0, 1}) * Vec3::Up(), {0, 0, 1}, 1e-4f));
}

TEST(EulerAngles, TurnTheWayTheGameExpects) {
  struct Row {
    Vec3 euler, forward, up;
  };
  // Z first, then X, then Y: yaw outermost.
  const Row rows[] = {
      {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},    // yaw right
      {{-90, 0, 0}, {0, 1, 0}, {0, 0, -1}},  // nose up
      {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},   // roll left
      {{90, 90, 0}, {0, -1, 0}, {1, 0, 0}}, {{0, 90, 90}, {1, 0, 0}, {0, 0, 1}},
  };
  // The last two rows pin down the order. For (90, 90, 0) the pitch takes +Z to -Y, which the yaw
  // leaves alone; yaw first would have given +X. For (0, 90, 90) the roll takes +Y to -X and the
  // yaw takes that to +Z.
  for (const Row& row : rows) {
    Quat q = Quat::Euler(row.euler);
    EXPECT_TRUE(Near(q * Vec3::Forward(), row.forward))
        << row.euler.x << " " << row.euler.y << " " << row.euler.z;
    EXPECT_TRUE(Near(q * Vec3::Up(), row.up)) << row.euler.x << " " << row.euler.y << " " << row.euler.z;
  }
}

TEST(EulerAngles, RoundTripThroughARotation) {
  // Pitches stay strictly between -90 and 90, because beyond that a second set of angles gives the
  // same rotation: (120, 0, 0) equals (60, 180, 180). Negative input comes back wrapped, -30 as
  // 330, so SameAngles does the comparing.
  const Vec3 angles[] = {{0, 0, 0},    {30, 45, 60},  {-30, 200, 10}, {80, 350, 270},
                         {10, -90, 0}, {-89, 1, 359}, {45, 180, 180}, {0.5f, 0.5f, 0.5f}};
  for (Vec3 a : angles) {
    Quat q = Quat::Euler(a);
    Vec3 back = q.EulerAngles();
    EXPECT_TRUE(SameAngles(back, a));
    for (float v : {back.x, back.y, back.z}) {
      EXPECT_GE(v, 0.0f);
      EXPECT_LT(v, 360.0f);
    }
    EXPECT_TRUE(SameRotation(Quat::Euler(back), q));
  }
  // Straight up or down the angles are not unique, but the rotation is.
  for (Vec3 a : {Vec3{90, 30, 0}, Vec3{-90, 120, 0}, Vec3{90, 10, 40}}) {
    // At a pitch of 90 yaw and roll turn about the same axis and just their difference counts:
    // (90, 10, 40) is the same rotation as (90, 330, 0).
    Quat q = Quat::Euler(a);
    EXPECT_TRUE(SameRotation(Quat::Euler(q.EulerAngles()), q, 1e-2f));
  }
}

TEST_F(Transforms, NodeEulerAnglesAreWorldOrLocal) {
  hand.SetEulerAngles({20, 40, 60});
  EXPECT_TRUE(SameAngles(hand.EulerAngles(), {20, 40, 60}));
  // The local rotation is the world one with the arm's taken out, so the arm's rotation times it
  // must give the world rotation back.
  EXPECT_TRUE(SameRotation(arm.Rotation() * hand.LocalRotation(), Quat::Euler({20, 40, 60})));
  hand.SetLocalEulerAngles({5, 6, 7});
  EXPECT_TRUE(SameAngles(hand.LocalEulerAngles(), {5, 6, 7}));
}

}  // namespace
}  // namespace sf::test
