// The arena pieces: the shrinking platform, the hazards and their counter,
// the wander points and the border.
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/Collision.h"
#include "engine/physics/CylinderCollider.h"
#include "game/combat/Border.h"
#include "game/combat/FakeTargets.h"
#include "game/combat/Hurdle01.h"
#include "game/combat/HurdleTimer.h"
#include "game/combat/Platform.h"
#include "game/combat/RandomPoint.h"
#include "tests/support/ArenaFixture.h"

namespace sf {
namespace {

using test::ArenaFixture;

// Boots the game and checks the arena's moving parts, either by letting simulated time run or by
// calling their collision and trigger handlers directly. The helpers read the platform and the
// hazards out of the booted game, so a test has to boot before it uses them. A hand-made contact
// carries only the other node, which lets a test decide exactly when a hit happens and by whom.
// Tests of the shrinking also have to reach play first, since the platform keeps its size until
// then.
class Arena : public ArenaFixture {
 protected:
  Node& PlatformNode() { return *Spawner().spawnedPlatform; }
  Collision HitBy(Node& spinner) {
    Collision c;
    c.node = &spinner;
    return c;
  }
  Hurdle01& FirstHazard() { return *game.GetWorld().FindBehaviours<Hurdle01>().front(); }
};

TEST_F(Arena, ThePlatformShrinksOnlyInPlayAndByTheFallenBots) {
  BootAtMission(6);
  Vec3 start = PlatformNode().LocalScale();
  game.RunFor(1.0);
  EXPECT_EQ(PlatformNode().LocalScale(), start) << "not before play";
  PlayToStart();
  for (EnemyScript* bot : Bots()) bot->alive = false;  // nobody pushes anybody off
  Vec3 atStart = PlatformNode().LocalScale();
  game.RunFor(1.0);
  EXPECT_EQ(PlatformNode().LocalScale(), atStart) << "no bot has fallen";
  // The count is set by hand and no bot really falls. The 0.01 tolerance below is three frames'
  // worth of shrinking, at 0.2 / 60 = 0.0033 a frame.
  Spawner().SetPlayersDead(4);
  game.RunFor(1.0);
  Vec3 after = PlatformNode().LocalScale();
  EXPECT_NEAR(atStart.x - after.x, 0.2f, 0.01f) << "4 fallen x 0.05 per second";
  EXPECT_NEAR(atStart.y - after.y, 0.2f, 0.01f);
  // Compared exactly, because the shrink must leave the third axis untouched.
  EXPECT_EQ(after.z, 2.4f);
  GameManager::GameOver();
  game.RunFor(1.0);
  EXPECT_EQ(PlatformNode().LocalScale(), after) << "a lost match stops the shrink";
}

TEST_F(Arena, ThePlatformStopsShrinkingAtItsMinimum) {
  BootAtMission(6);
  PlayToStart();
  Spawner().SetPlayersDead(9);
  // 9 fallen x 50 is 450 per second, or 7.5 in one frame, so the scale would shoot far past the
  // limit. Exact equality below therefore needs a clamp, not just a stop once the limit is passed.
  PlatformNode().GetBehaviour<Platform>()->SetSpeed(50);
  game.RunFor(1.0);
  EXPECT_EQ(PlatformNode().LocalScale().x, Platform::kMinimumScale);
  EXPECT_EQ(PlatformNode().LocalScale().y, Platform::kMinimumScale);
}

TEST_F(Arena, AHazardArmsOnItsTenthHitAndBlowsUpTwoSecondsLater) {
  BootAtMission(14);
  Hurdle01& hazard = FirstHazard();
  ASSERT_TRUE(hazard.hurdleTimer);
  HurdleTimer& timer = *hazard.hurdleTimer;
  EXPECT_EQ(timer.counter(), 10);
  EXPECT_EQ(timer.collisionCounterText->text, "10");
  Node& player = *Spawner().playerSpawned;
  Node& platform = PlatformNode();
  hazard.OnCollisionEnter(HitBy(platform));  // not a spinner: ignored
  // The seven hits come within one frame and each still counts, taking the counter from 10 to 3.
  for (int i = 0; i < 7; ++i) hazard.OnCollisionEnter(HitBy(player));
  EXPECT_EQ(timer.counter(), 3);
  EXPECT_EQ(timer.collisionCounterText->color, timer.warningColor);
  EXPECT_TRUE(timer.blinking);
  hazard.OnCollisionEnter(HitBy(player));
  hazard.OnCollisionEnter(HitBy(player));
  EXPECT_FALSE(hazard.exploding);
  hazard.OnCollisionEnter(HitBy(player));
  EXPECT_TRUE(hazard.exploding);
  EXPECT_TRUE(timer.bigBlinking);
  EXPECT_FALSE(timer.blinking);
  hazard.OnCollisionEnter(HitBy(player));  // an eleventh hit changes nothing
  EXPECT_EQ(hazard.collideCount, 0);
  // The hazard and its display are destroyed while time runs, so they are watched through handles,
  // which turn false, and not through the references above.
  Handle<Hurdle01> handle(&hazard);
  Handle<HurdleTimer> display(&timer);
  // The checks at 1.9 s and 2.1 s bracket the two-second delay.
  game.RunFor(1.9);
  EXPECT_TRUE(handle);
  game.RunFor(0.2);
  EXPECT_FALSE(handle) << "gone 2 s after arming";
  EXPECT_FALSE(display) << "with its display";
  EXPECT_NE(game.GetWorld().Scenes().ActiveScene().FindDeep("ExplodingRadius"), nullptr);
}

TEST_F(Arena, AHazardRidesOnItsPointAndTheTurningOneTurns) {
  BootAtMission(15);  // two hazards: the paddle (turning) leads from mission 14
  auto hazards = game.GetWorld().FindBehaviours<Hurdle01>();
  ASSERT_FALSE(hazards.empty());
  Hurdle01* turning = nullptr;
  for (Hurdle01* h : hazards)
    if (h->rotate) turning = h;
  ASSERT_NE(turning, nullptr);
  Quat before = turning->GetNode().Rotation();
  PlayToStart();
  // With two fallen the platform shrinks during this second, so the hazard is compared with its
  // point while the arena changes size.
  Spawner().SetPlayersDead(2);
  game.RunFor(1.0);
  EXPECT_GT(Angle(before, turning->GetNode().Rotation()), 10.0f);
  EXPECT_NEAR(Distance(turning->GetNode().Position(), turning->platformPoint->Position()), 0, 1e-4f);
}

TEST_F(Arena, TheWanderPoolHandsOutEveryPointOncePerCycle) {
  game.Boot();
  FakeTargets& targets = *Spawner().fakeTargets;
  size_t points = targets.targets.size() - 1;  // the container itself is not a wander point
  std::set<Node*> firstCycle;
  // The first cycle still holds the container itself.
  for (size_t i = 0; i < points + 1; ++i) firstCycle.insert(targets.GetRandomTargetT(nullptr));
  // Sets drop duplicates, so as many entries as draws means that no point was handed out twice.
  EXPECT_EQ(firstCycle.size(), points + 1);
  std::set<Node*> secondCycle;
  for (size_t i = 0; i < points; ++i) secondCycle.insert(targets.GetRandomTargetT(nullptr));
  EXPECT_EQ(secondCycle.size(), points);
  EXPECT_EQ(secondCycle.count(&targets.GetNode()), 0u);
}

TEST_F(Arena, WanderPointsReachOnlyWhatNoHoleSeparates) {
  // Stored before booting, so that the boot already finds this platform chosen.
  game.Store().SetInt(K::Prefs::Platform, 1);  // the disc with a centre hole
  game.Boot();
  FakeTargets& targets = *Spawner().fakeTargets;
  int blockedSomewhere = 0;
  for (auto& h : targets.targets) {
    auto* rp = h ? h->GetBehaviour<RandomPoint>() : nullptr;
    if (!rp) continue;
    EXPECT_LT(rp->eligibleTargets.size(), targets.targets.size());
    // The 2 allows for the point itself and the container. With 10 targets an open point may list
    // 8, and 8 + 2 is not below 10; a point that lists 7 has lost one to the hole.
    if (rp->eligibleTargets.size() + 2 < targets.targets.size()) ++blockedSomewhere;
    for (auto& e : rp->eligibleTargets) EXPECT_NE(e.Get(), &rp->GetNode());
  }
  EXPECT_GT(blockedSomewhere, 0) << "the centre hole hides some points from others";
}

TEST_F(Arena, TheBorderSendsABotsLiveColliderToANewGoalAndIgnoresTheRest) {
  BootAtMission(1);
  PlayToStart();
  Border* border = game.GetWorld().FindBehaviour<Border>();
  ASSERT_NE(border, nullptr);
  EnemyScript& bot = *Bots()[0];
  auto* botCollider = bot.GetNode().Find("Collider")->GetBehaviour<Collider>();
  border->OnTriggerEnter(*botCollider);
  EXPECT_EQ(bot.changePointCalls, 1);
  auto* playerCollider = Spawner().playerSpawned->Find("Collider")->GetBehaviour<Collider>();
  // Still 1 afterwards: the player's collider must not send a bot anywhere.
  border->OnTriggerEnter(*playerCollider);
  EXPECT_EQ(bot.changePointCalls, 1);
}

}  // namespace
}  // namespace sf
