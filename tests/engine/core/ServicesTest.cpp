// Services: what the app registers for good, and what a game manager
// provides for as long as it lives.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/ProvidedInstance.h"
#include "tests/engine/core/WorldFixture.h"

namespace sf::test {
namespace {

struct Scores {
  virtual ~Scores() = default;
  virtual int Best() const = 0;
};
class FixedScores : public Scores {
 public:
  explicit FixedScores(int best) : best_(best) {}
  int Best() const override { return best_; }

 private:
  int best_;
};
struct Unrelated {};

using Services = WorldFixture;

TEST_F(Services, AProvidedServiceAnswersWhileItsOwnerLives) {
  FixedScores impl(7);
  Probe& owner = MakeProbe("Manager");
  EXPECT_EQ(world.Find<Scores>(), nullptr);
  world.Provide<Scores>(owner, &impl);
  ASSERT_EQ(world.Find<Scores>(), &impl);
  EXPECT_EQ(world.Find<Scores>()->Best(), 7);
  EXPECT_EQ(world.Find<Unrelated>(), nullptr);

  world.Destroy(&owner.GetNode());
  EXPECT_EQ(world.Find<Scores>(), &impl) << "until the end of the frame";
  Frames(1);
  EXPECT_EQ(world.Find<Scores>(), nullptr);
}

TEST_F(Services, TheLatestProviderAnswersAndOnlyItCanWithdraw) {
  FixedScores a(1), b(2), app(3);
  Probe& first = MakeProbe("First");
  Probe& second = MakeProbe("Second");
  world.SetService<Scores>(&app);
  EXPECT_EQ(world.Find<Scores>(), &app);

  world.Provide<Scores>(first, &a);
  world.Provide<Scores>(second, &b);
  EXPECT_EQ(world.Find<Scores>(), &b);
  world.Withdraw<Scores>(first);  // not the one providing it now
  EXPECT_EQ(world.Find<Scores>(), &b);
  world.Destroy(&first.GetNode());
  Frames(1);
  EXPECT_EQ(world.Find<Scores>(), &b);
  world.Withdraw<Scores>(second);
  EXPECT_EQ(world.Find<Scores>(), nullptr);

  world.SetService<Scores>(&app);  // the app's own stays whatever is destroyed
  world.Destroy(&second.GetNode());
  Frames(1);
  EXPECT_EQ(world.Find<Scores>(), &app);
}

TEST_F(Services, ProvidingOverALiveProviderIsReportedAndOnlyThen) {
  FixedScores a(1), b(2), c(3);
  Probe& first = MakeProbe("First");
  Probe& second = MakeProbe("Second");
  LogCapture log;
  world.Provide<Scores>(first, &a);
  world.Provide<Scores>(first, &a);  // the same owner again
  EXPECT_TRUE(log.Lines().empty());

  world.Provide<Scores>(second, &b);
  // An error in a debug build, a warning in a release one; the newer answers in both.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("is already provided by live object"));
  EXPECT_EQ(world.Find<Scores>(), &b);

  log.Clear();
  world.Destroy(&second.GetNode());
  Frames(1);
  world.Provide<Scores>(first, &c);  // the one before is gone: nothing to report
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(world.Find<Scores>(), &c);
}

TEST_F(Services, AStandInAnswersAheadOfTheProviderWhileItLives) {
  FixedScores fake(1), real(2), later(3);
  Probe& standIn = MakeProbe("Fake");
  Probe& manager = MakeProbe("Manager");
  LogCapture log;
  world.ProvideStandIn<Scores>(standIn, &fake);
  world.Provide<Scores>(manager, &real);
  EXPECT_EQ(world.Find<Scores>(), &fake);
  world.Withdraw<Scores>(manager);
  Probe& next = MakeProbe("Next manager");
  world.Provide<Scores>(next, &later);  // as a reloaded scene's manager does
  EXPECT_EQ(world.Find<Scores>(), &fake);
  EXPECT_TRUE(log.Lines().empty()) << "the game's providers do not clash with a stand-in";

  world.Destroy(&standIn.GetNode());
  Frames(1);
  EXPECT_EQ(world.Find<Scores>(), &later);
}

/// A manager with a static instance, as the game's managers have.
class Manager : public Probe {
 public:
  using Probe::Probe;
  static inline ProvidedInstance<Manager> instance;
  void Awake() override { GetWorld().Provide<Manager>(*this, this); }
  void OnDestroy() override { GetWorld().Withdraw<Manager>(*this); }
};

TEST_F(Services, AStaticInstanceReadsTheCurrentWorldsProvider) {
  EXPECT_EQ(World::Current(), &world);
  EXPECT_FALSE(Manager::instance);
  Manager& manager = MakeNode("Manager").AddBehaviour<Manager>(journal, "Manager");
  EXPECT_EQ(Manager::instance.Get(), &manager);
  {
    auto other = std::make_unique<World>();
    EXPECT_EQ(World::Current(), other.get()) << "the world made last";
    EXPECT_EQ(Manager::instance.Get(), nullptr) << "it has no manager";
  }
  EXPECT_EQ(World::Current(), &world);
  EXPECT_EQ(Manager::instance.Get(), &manager);
  world.Destroy(&manager.GetNode());
  Frames(1);
  EXPECT_FALSE(Manager::instance);
}

}  // namespace
}  // namespace sf::test
