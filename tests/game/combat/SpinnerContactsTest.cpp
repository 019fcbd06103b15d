// Spinners meeting through the real physics world: a bot ramming the
// player, a hazard's blast taking the spinners inside it, and the player
// driving off the edge.
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "game/combat/ExplodingRadius.h"
#include "tests/game/combat/SpinnerFixture.h"

namespace sf {
namespace {

using test::SpinnerFixture;

class Contacts : public SpinnerFixture {
 protected:
  void SetUp() override {
    SpinnerFixture::SetUp();
    // BootFull comes first because it swaps in the full spinner templates before the first frame
    // runs; the bots and player used below are built from them.
    BootFull();
    PlayToStart();
    // This is not the same as being Dead(): the blast test still counts a single dead bot among
    // the three.
    for (EnemyScript* bot : Bots()) bot->alive = false;
  }
  // The radius is captured by value, since the builder runs later, when the prefab is
  // instantiated.
  static Prefab Blast(float radius) {
    return Prefab{"Blast", [radius](Node& root) {
                    root.AddBehaviour<SphereCollider>().radius = radius;
                    root.AddBehaviour<ExplodingRadius>();
                  }};
  }
};

TEST_F(Contacts, ABotRammingThePlayerIsRememberedOnBothSides) {
  PlayerScript& p = Player();
  EnemyScript& bot = *Bots().front();
  Vec3 at = p.GetNode().Position();
  bot.GetNode().SetPosition(at + Vec3{3, 0, 0});
  bot.GetNode().SetRotation(Quat::LookRotation({-1, 0, 0}));
  BodyOf(bot).SetVelocity({-8, 0, 0});
  // Centres 3 apart with colliders of radius 0.5 leave a gap of 2, about a quarter of a second at
  // speed 8. Stopping on the first frame with a name keeps the limitSpeed check inside the impact
  // window.
  for (int frame = 0; frame < 60 && p.lastEnemyName.empty(); ++frame) game.Step();
  EXPECT_EQ(p.lastEnemyName, bot.GetNode().Name());
  EXPECT_EQ(p.lastEnemy.Get(), &bot);
  EXPECT_TRUE(p.canMove) << "a bot contact in play lets the spinner move";
  EXPECT_FALSE(p.limitSpeed) << "inside the impact window";
  EXPECT_TRUE(bot.playerTouch);
  EXPECT_EQ(bot.lastPlayer.Get(), &p);
}

TEST_F(Contacts, ABlastTakesEverySpinnerInsideItAndIsGoneAfterHalfASecond) {
  EnemyScript& bot = *Bots().front();
  Node& blast = game.GetWorld().Instantiate(Blast(1.0f), bot.GetNode().Position(), Quat{});
  // The handle turns empty when the node is destroyed, whereas the reference would dangle, so
  // blast is read only before the second run.
  Handle<Node> blastHandle = &blast;
  game.RunFor(0.25);
  EXPECT_TRUE(bot.Dead());
  EXPECT_EQ(Spawner().playersDead(), 1);
  EXPECT_FALSE(bot.parts.gfx->GetBehaviour<MeshRenderer>()->Enabled());
  ASSERT_TRUE(blastHandle);
  EXPECT_GT(blast.LocalScale().x, 1.2f) << "growing";
  EXPECT_TRUE(blast.GetBehaviour<SphereCollider>()->isTrigger);
  game.RunFor(0.35);
  EXPECT_FALSE(blastHandle) << "gone once it doubled";
  // A dead bot stays in the list, so the size holds at 3 and deaths are counted separately.
  EXPECT_EQ(Bots().size(), 3u) << "the others were out of reach";
  int deadBots = 0;
  for (EnemyScript* b : Bots()) deadBots += b->Dead() ? 1 : 0;
  EXPECT_EQ(deadBots, 1);
}

TEST_F(Contacts, ABlastAtThePlayerEndsTheMatch) {
  game.GetWorld().Instantiate(Blast(1.0f), Player().GetNode().Position(), Quat{});
  game.RunFor(0.1);
  EXPECT_EQ(GameManager::GetGameState(), GameState::Over);
  EXPECT_EQ(camera->Count("ShakeHard"), 1);
}

TEST_F(Contacts, DrivingOffTheEdgeIsAFallReportedToTheScreens) {
  PlayerScript& p = Player();
  p.canMove = true;
  Vec3 at = p.GetNode().Position();
  // Only the horizontal place changes; the drop itself is left to the physics.
  p.GetNode().SetPosition({60, at.y, 0});
  game.RunFor(1.0);
  EXPECT_FALSE(p.canMove);
  EXPECT_EQ(GameManager::GetGameState(), GameState::Over);
  // No bot has touched the player, so no killer's name follows.
  EXPECT_EQ(Screens().calls.back(), "KilledBy ");
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0]->name01, "Suicide");
}

}  // namespace
}  // namespace sf
