// A wander point's next point: always one it can reach in a straight line
// without crossing a hole, any of them, taken without using it up; and a
// point that reaches none sends the bot to the wander-point container.
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/PhysicsWorld.h"
#include "game/combat/FakeTargets.h"
#include "game/combat/RandomPoint.h"
#include "tests/support/ArenaFixture.h"

namespace sf {
namespace {

using test::ArenaFixture;

class WanderPoints : public ArenaFixture {
 protected:
  /// The disc with a hole in its middle: some wander points cannot see each other.
  void BootOnTheHoledDisc() {
    game.Store().SetInt(K::Prefs::Platform, 1);
    game.Boot();
    ASSERT_TRUE(Spawner().fakeTargets);
  }
  FakeTargets& Targets() { return *Spawner().fakeTargets; }
  std::vector<RandomPoint*> Points() {
    std::vector<RandomPoint*> out;
    for (auto& h : Targets().targets)
      if (RandomPoint* rp = h ? h->GetBehaviour<RandomPoint>() : nullptr) out.push_back(rp);
    return out;
  }
  /// A straight run between the two crosses a hole.
  bool AcrossAHole(Node& from, Node& to) {
    Vec3 way = to.Position() - from.Position();
    float distance = way.Length();
    return distance > 1e-6f &&
           game.GetWorld().Find<PhysicsWorld>()->Raycast(from.Position(), way / distance, distance,
                                                         Layers::Mask(Layers::Hole), nullptr);
  }
};

TEST_F(WanderPoints, TheNextPointIsAnyReachableOneAndNeverOneAcrossAHole) {
  BootOnTheHoledDisc();
  std::vector<RandomPoint*> points = Points();
  ASSERT_GT(points.size(), 3u);
  size_t pool = Targets().randomPoints.size();
  int hiddenPairs = 0;
  for (RandomPoint* rp : points) {
    Node& here = rp->GetNode();
    std::set<Node*> reachable;
    for (auto& h : rp->eligibleTargets) reachable.insert(h.Get());
    for (RandomPoint* other : points)
      if (other != rp && AcrossAHole(here, other->GetNode())) {
        ++hiddenPairs;
        EXPECT_EQ(reachable.count(&other->GetNode()), 0u)
            << here.Name() << " lists " << other->GetNode().Name();
      }
    ASSERT_FALSE(reachable.empty()) << here.Name();
    std::set<Node*> drawn;
    for (int draw = 0; draw < 20 * static_cast<int>(reachable.size()); ++draw) {
      Node* next = Targets().GetRandomTargetT(rp);
      ASSERT_NE(next, nullptr);
      EXPECT_NE(next, &here);
      EXPECT_EQ(reachable.count(next), 1u) << here.Name() << " -> " << next->Name();
      EXPECT_FALSE(AcrossAHole(here, *next)) << here.Name() << " -> " << next->Name();
      drawn.insert(next);
    }
    EXPECT_EQ(drawn, reachable) << "every reachable point comes up from " << here.Name();
    EXPECT_EQ(rp->eligibleTargets.size(), reachable.size()) << "a pick is not used up";
  }
  EXPECT_GT(hiddenPairs, 0) << "the hole hides some points from others";
  EXPECT_EQ(Targets().randomPoints.size(), pool) << "picks from a point leave the arena's pool alone";
}

TEST_F(WanderPoints, APointThatReachesNoneSendsTheBotToTheContainer) {
  BootOnTheHoledDisc();
  PlayToStart();  // more than two spinners: bots wander between the points
  RandomPoint& stuck = *Points().front();
  stuck.eligibleTargets.clear();
  EXPECT_EQ(stuck.GetRandomPoint(), nullptr);
  EXPECT_EQ(Targets().GetRandomTargetT(&stuck), &Targets().GetNode());

  EnemyScript& bot = *Bots().front();
  bot.holeLayer = 0;  // the goal as given, not swapped for a spinner
  bot.randomTarget = &stuck;
  bot.SeekPoint();
  EXPECT_EQ(bot.target(), &Targets().GetNode());
}

}  // namespace
}  // namespace sf
