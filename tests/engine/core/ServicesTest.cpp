// Services: what the app registers for good, and what a game manager
// provides for as long as it lives.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace sf::test
