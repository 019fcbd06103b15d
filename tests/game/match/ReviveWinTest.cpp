// The win that waits for the player's revival: the player's spinner is out,
// the bots fall while it is down, and the spawner of the real game scene
// declares the win the moment the spinner is revived, with the mission
// advanced, the win added to the streak the revive kept, and no return into
// play. With bots left, the revival puts the
// spinner back in the roster and play resumes after the countdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "game/combat/PlayerScript.h"
#include "tests/support/ArenaFixture.h"
#include "tests/support/FakeLinks.h"

namespace sf {
namespace {

using test::ArenaFixture;

struct ReviveCase {
  const char* name;
  bool everyBotFalls;  // while the player's spinner is down
};

class RevivalAfterBotsFell : public ArenaFixture, public ::testing::WithParamInterface<ReviveCase> {
 protected:
  std::vector<GameState> heard;
  test::FakeAds* ads = nullptr;

  PlayerScript& Player() { return *Spawner().playerSpawned->GetBehaviour<PlayerScript>(); }
  bool Listed(Node& spinner) {
    auto& roster = Spawner().players;
    return std::any_of(roster.begin(), roster.end(),
                       [&](const Handle<Node>& h) { return h.Get() == &spinner; });
  }
};

TEST_P(RevivalAfterBotsFell, TheSpawnerDeclaresTheWinOnRevivalOnlyWhenEveryBotIsOut) {
  const ReviveCase& c = GetParam();
  game.Store().SetInt(K::Prefs::WinStreak, 4);
  BootAtMission(1);
  PlayToStart();
  ads = &game.GetWorld().CreateNode("Ads").AddBehaviour<test::FakeAds>();
  std::vector<EnemyScript*> bots = Bots();
  for (EnemyScript* bot : bots) bot->alive = false;  // nobody pushes anybody
  game.RunFor(test::kPlayerSettles);                 // the player's spinner rests on the platform
  Node& spinner = Player().GetNode();

  Player().canMove = true;
  Vec3 at = spinner.Position();
  spinner.SetPosition({at.x, -20, at.z});
  game.Step();
  ASSERT_EQ(GameManager::GetGameState(), GameState::Over);
  EXPECT_FALSE(Listed(spinner)) << "a spinner that is out is not chased";

  if (c.everyBotFalls) {
    for (EnemyScript* bot : bots) Drop(*bot);
  } else {
    Drop(*bots.front());
  }
  game.Step(EnemyScript::kFallFrames + 1);
  int fallen = c.everyBotFalls ? static_cast<int>(bots.size()) : 1;
  ASSERT_EQ(Spawner().playersDead(), fallen);
  ASSERT_EQ(Spawner().numEnemies, static_cast<int>(bots.size()));
  EXPECT_EQ(GameManager::GetGameState(), GameState::Over) << "no win while the player is out";

  GameManager::AddOnGameStateListener(ListenerKey::Tagged(this, 1),
                                      [this](GameState s) { heard.push_back(s); });
  GameManager::Instance()->Revive();
  ads->Finish(true);
  EXPECT_TRUE(Listed(spinner)) << "back in the roster";
  if (c.everyBotFalls) {
    EXPECT_EQ(GameManager::GetGameState(), GameState::Won) << "won the moment the spinner is back";
    EXPECT_EQ(game.Store().GetInt(K::Prefs::MissionId, 0), 2) << "the mission advances";
    ASSERT_NE(GameManager::GetWins(), nullptr);
    EXPECT_EQ(GameManager::GetWins()->back(), "1");
    EXPECT_EQ(game.Store().GetInt(K::Prefs::WinStreak, 0), 5)
        << "the streak kept by the revive, and this win";
    EXPECT_EQ(game.Store().GetInt(K::Prefs::HighestWinStreak, 0), 5);
  } else {
    EXPECT_EQ(GameManager::GetGameState(), GameState::Pause) << "the countdown runs";
    EXPECT_EQ(game.Store().GetInt(K::Prefs::WinStreak, 0), 4) << "the revive keeps the streak";
  }
  game.RunRealtime(3.5);
  GameState expected = c.everyBotFalls ? GameState::Won : GameState::Start;
  EXPECT_EQ(GameManager::GetGameState(), expected);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), GameState::Start), c.everyBotFalls ? 0 : 1);
  if (c.everyBotFalls) {
    // The winner is crowned where it came back and stays there: it does not drive off when the
    // revive's wait ends.
    PlayerScript& p = Player();
    EXPECT_FALSE(p.canMove);
    EXPECT_EQ(spinner.GetBehaviour<Rigidbody>()->constraints, RigidbodyConstraints::FreezePosition);
    ASSERT_NE(p.parts.crown.Get(), nullptr);
    EXPECT_TRUE(p.parts.crown->ActiveSelf());
    EXPECT_FALSE(p.Dead());
  } else {
    EXPECT_EQ(game.Store().GetInt(K::Prefs::MissionId, 0), 1) << "a match in play leaves the mission alone";
  }
  GameManager::RemoveOnGameStateListener(ListenerKey::Tagged(this, 1));
}

INSTANTIATE_TEST_SUITE_P(Revival, RevivalAfterBotsFell,
                         ::testing::Values(ReviveCase{"EveryBotFell", true}, ReviveCase{"BotsLeft", false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace sf
