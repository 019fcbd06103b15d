// How a bot steers towards its goal, frame by frame: a chase re-plans to
// where the chased spinner is now, waypoints are taken one after another and
// the last one ends the goal, a goal lives 5 s, a chase with no way through
// turns into wandering, and a chased spinner that falls is dropped. The bot
// under test does not drive (it stays where it is put), so only its planning
// is judged; the other bots hold still.
#include <gtest/gtest.h>

#include "game/combat/FakeTargets.h"
#include "game/combat/RandomPoint.h"
#include "tests/game/combat/SpinnerFixture.h"

namespace sf {
namespace {

using test::SpinnerFixture;

/// Horizontal distance: path corners lie on the platform's surface, spinners half a body above it.
float Flat(Vec3 a, Vec3 b) { return Distance(Vec3{a.x, 0, a.z}, Vec3{b.x, 0, b.z}); }

class BotSteering : public SpinnerFixture {
 protected:
  void SetUp() override {
    SpinnerFixture::SetUp();
    BootFull();  // mission 1: three bots and the player, on the plain disc
    PlayToStart();
    for (EnemyScript* bot : Bots()) bot->alive = false;
    ASSERT_GE(Bots().size(), 3u);
    EnemyScript& b = Me();
    b.alive = true;
    b.limitSpeed = false;                   // plans and turns, but does not drive
    b.holeLayer = 0;                        // goals are taken as given
    b.GetNode().SetPosition({2, 0.5f, 6});  // clear of the other spinners
    Other().GetNode().SetPosition({5, 0.5f, -1});
    game.Step();
  }
  EnemyScript& Me() { return *Bots()[0]; }
  EnemyScript& Other() { return *Bots()[1]; }
  /// A fresh goal, chosen this frame.
  void Aim(Node& t, bool isPoint) {
    EnemyScript& b = Me();
    b.SetTarget(&t);
    b.focusPoint = isPoint;
    b.lastTargetTime = game.GetWorld().GetClock().Time();
    b.changePointCalls = 0;
  }
  Node& WanderContainer() { return Spawner().fakeTargets->GetNode(); }
  /// The goal is a wander point of the arena (or, failing one, its container).
  bool AimsAtAWanderPoint() {
    Node* t = Me().target();
    return t && (t->GetBehaviour<RandomPoint>() || t == &WanderContainer());
  }
};

TEST_F(BotSteering, AChaseReplansToWhereTheChasedSpinnerIsNow) {
  EnemyScript& b = Me();
  Aim(Other().GetNode(), false);
  game.Step();
  ASSERT_EQ(b.path.status, NavPathStatus::Complete);
  ASSERT_GE(b.path.corners.size(), 2u);
  EXPECT_LT(Flat(b.path.corners.back(), Other().GetNode().Position()), 0.1f);
  EXPECT_LT(Flat(b.nextPoint, Other().GetNode().Position()), 0.1f) << "heads straight for it in open field";

  for (Vec3 to : {Vec3{-4, 0.5f, 5}, Vec3{6, 0.5f, -6}}) {
    Other().GetNode().SetPosition(to);
    game.Step();
    EXPECT_EQ(b.target(), &Other().GetNode()) << "still the same chase";
    ASSERT_FALSE(b.path.corners.empty());
    EXPECT_LT(Flat(b.path.corners.back(), to), 0.1f) << "the path ends where the spinner went";
    EXPECT_LT(Flat(b.nextPoint, to), 0.1f);
    Vec3 look = b.GetNode().Forward();
    Vec3 way = to - b.GetNode().Position();
    EXPECT_GT(Dot(Vec3{look.x, 0, look.z}.Normalized(), Vec3{way.x, 0, way.z}.Normalized()), 0.99f)
        << "turned towards it";
  }
  EXPECT_EQ(b.changePointCalls, 0);
}

TEST_F(BotSteering, AChaseEndsWhenTheChasedSpinnerIsReachedInOpenField) {
  EnemyScript& b = Me();
  // Where a chased spinner would be: a point with no body of its own, so no contact interrupts.
  Node& chased = game.GetWorld().CreateNode("Chased");
  chased.SetPosition(Other().GetNode().Position());
  Aim(chased, false);
  game.Step();
  EXPECT_EQ(b.changePointCalls, 0) << "still 8 m away";
  chased.SetPosition(b.GetNode().Position() + Vec3{0.5f, 0, 0});
  game.Step();
  EXPECT_EQ(b.changePointCalls, 0) << "this frame it heads there";
  game.Step();
  EXPECT_EQ(b.changePointCalls, 1) << "the next it finds it reached";
  EXPECT_NE(b.target(), &chased);
}

TEST_F(BotSteering, WaypointsAreTakenOneAfterAnotherAndTheLastEndsTheGoal) {
  EnemyScript& b = Me();
  Aim(WanderContainer(), true);
  Vec3 at = b.GetNode().Position();
  Vec3 spot{at.x, 0, at.z}, first{at.x + 0.4f, 0, at.z}, second{at.x, 0, at.z + 0.4f}, far{at.x + 8, 0, at.z};
  // A bend close by, then far along: the far corner is not reached and the goal goes on.
  b.path.status = NavPathStatus::Complete;
  b.path.corners = {spot, first, far};
  b.posPath = 1;
  b.nextPoint = first;
  game.Step();
  EXPECT_EQ(b.posPath, 2);
  EXPECT_EQ(b.nextPoint, far);
  game.Step(3);
  EXPECT_EQ(b.nextPoint, far) << "a corner 8 m away is not reached";
  EXPECT_EQ(b.changePointCalls, 0);

  // Two corners close by: the first is passed, the second is the goal and ends it.
  b.path.corners = {spot, first, second};
  b.posPath = 1;
  b.nextPoint = first;
  game.Step();
  EXPECT_EQ(b.posPath, 2);
  EXPECT_EQ(b.nextPoint, second);
  EXPECT_EQ(b.changePointCalls, 0);
  game.Step();
  EXPECT_EQ(b.changePointCalls, 1) << "the last corner reached: a new goal";
  EXPECT_NEAR(b.lastTargetTime, game.GetWorld().GetClock().Time(), 0.05);
}

TEST_F(BotSteering, AGoalNotReachedInFiveSecondsIsDroppedForANewOne) {
  EnemyScript& b = Me();
  Aim(WanderContainer(), true);
  Vec3 at = b.GetNode().Position();
  b.path.status = NavPathStatus::Complete;
  b.path.corners = {{at.x, 0, at.z}, {at.x + 10, 0, at.z}};  // out of reach of a bot that does not drive
  b.posPath = 1;
  b.nextPoint = b.path.corners[1];
  double chosen = b.lastTargetTime;
  game.RunFor(4.9);
  EXPECT_EQ(b.changePointCalls, 0) << "still within its 5 s";
  game.RunFor(0.2);
  EXPECT_EQ(b.changePointCalls, 1);
  EXPECT_NEAR(b.lastTargetTime, chosen + 5, 0.05) << "the new goal starts its own 5 s";
}

TEST_F(BotSteering, AChaseWithNoWayThroughTurnsIntoWandering) {
  EnemyScript& b = Me();
  // A spinner out over the sea (it has not dropped yet): the mesh has no path all the way there.
  Node& outThere = game.GetWorld().CreateNode("OutThere");
  outThere.SetPosition({60, 0.5f, 0});
  Aim(outThere, false);
  game.Step();
  EXPECT_TRUE(b.focusPoint);
  EXPECT_NE(b.target(), &outThere);
  EXPECT_TRUE(AimsAtAWanderPoint()) << "goal " << (b.target() ? b.target()->Name() : "none");
  EXPECT_EQ(b.path.status, NavPathStatus::Complete) << "a path it can follow";
  EXPECT_LT(Flat(b.path.corners.back(), b.target()->Position()), 0.5f);
}

TEST_F(BotSteering, AChasedSpinnerThatFallsIsDropped) {
  EnemyScript& b = Me();
  Node& chased = game.GetWorld().CreateNode("Chased");
  chased.SetPosition(Other().GetNode().Position());
  Aim(chased, false);
  game.Step();
  ASSERT_EQ(b.target(), &chased);
  b.aggressivity = 0;  // the next goal is a wander point, never the falling spinner again
  Vec3 at = chased.Position();
  chased.SetPosition({at.x, EnemyScript::kFallenHeight - 0.1f, at.z});  // sinking below the rim
  game.Step();
  EXPECT_EQ(b.changePointCalls, 1);
  EXPECT_NE(b.target(), &chased);
  EXPECT_TRUE(AimsAtAWanderPoint());
}

}  // namespace
}  // namespace sf
