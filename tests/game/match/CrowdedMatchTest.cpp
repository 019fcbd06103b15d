// Matches with more bots than the platform has bot spawn points (the most a
// remote "numPlayers" allows, 11 bots from mission 6 on): every bot starts on
// a spot of its own, none is lost before play, each fallen bot is counted once
// whenever it falls, the match comes to its end, and every platform has room.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/prefabs/SkinBodies.h"
#include "game/combat/PlayerScript.h"
#include "game/match/GameManager.h"
#include "game/services/RemoteRanges.h"
#include "tests/support/ArenaFixture.h"

namespace sf {
namespace {

using test::ArenaFixture;

struct CrowdCase {
  int bots;
  int platform;  // saved "Platform": the shapes differ in holes and room
};

std::string CaseName(const ::testing::TestParamInfo<CrowdCase>& info) {
  return std::to_string(info.param.bots) + "BotsOnPlatform" + std::to_string(info.param.platform);
}

class CrowdedMatch : public ArenaFixture, public ::testing::WithParamInterface<CrowdCase> {
 protected:
  /// Mission 6, past the remote mission sizes, whose last entry gives its `bots` bots.
  void BootCrowd() {
    remote.fetched[K::RemoteConfig::numPlayers] = "[\"" + std::to_string(GetParam().bots) + "\"]";
    game.Store().SetInt(K::Prefs::Platform, GetParam().platform);
    BootAtMission(6);
    ASSERT_EQ(Spawner().numEnemies, GetParam().bots);
  }
  int Fallen() {
    auto bots = Bots();
    return static_cast<int>(
        std::count_if(bots.begin(), bots.end(), [](EnemyScript* b) { return b->Dead(); }));
  }
  /// The ready sequence, held there (play not started) until every bot is in and has landed.
  void BringEveryBotIn() {
    GameManager::Tutorial();
    RunWhile([&] { return static_cast<int>(Bots().size()) < GetParam().bots; }, 300);
    RunWhile([] { return true; }, 60);
    ASSERT_EQ(GameManager::GetGameState(), GameState::Tutorial);
  }
  /// Runs frames while `keepGoing`, checking on every frame that the count never runs ahead of the bots.
  template <class F>
  void RunWhile(F keepGoing, int maxFrames) {
    for (int frame = 0; frame < maxFrames && keepGoing(); ++frame) {
      game.Step();
      ASSERT_LE(Spawner().playersDead(), GetParam().bots) << "frame " << frame;
      ASSERT_EQ(Spawner().playersDead(), Fallen()) << "every fallen bot counted once, frame " << frame;
    }
  }
};

TEST_P(CrowdedMatch, EveryBotStartsOnASpotOfItsOwnAndIsStillThereWhenPlayStarts) {
  BootCrowd();
  BringEveryBotIn();
  auto bots = Bots();
  ASSERT_EQ(static_cast<int>(bots.size()), GetParam().bots);
  std::vector<Vec3> spots{Spawner().playerSpawned->Position()};
  for (EnemyScript* bot : bots) spots.push_back(bot->GetNode().Position());
  for (size_t a = 0; a < spots.size(); ++a) {
    for (size_t b = a + 1; b < spots.size(); ++b) {
      Vec3 gap = spots[a] - spots[b];
      gap.y = 0;
      EXPECT_GE(gap.Length(), 2 * kSpinnerBallRadius) << "spinners " << a << " and " << b << " overlap";
    }
  }
  EXPECT_EQ(Fallen(), 0) << "no bot is lost during the ready sequence";
  GameManager::Instance()->Play();
  RunWhile([] { return GameManager::GetGameState() != GameState::Start; }, 300);
  EXPECT_EQ(Fallen(), 0) << "every bot is there when play starts";
}

TEST_P(CrowdedMatch, ABotLostBeforePlayCountsOnceAndTheLastFallWins) {
  BootCrowd();
  BringEveryBotIn();
  auto bots = Bots();
  Drop(*bots[0]);
  RunWhile([] { return true; }, EnemyScript::kFallFrames);
  EXPECT_EQ(Spawner().playersDead(), 1) << "a bot that falls during the ready sequence is out of the match";
  Drop(*bots[0]);  // what is left of it sinks on: still one bot
  GameManager::Instance()->Play();
  RunWhile([] { return GameManager::GetGameState() != GameState::Start; }, 300);
  EXPECT_EQ(Spawner().playersDead(), 1);

  for (size_t i = 1; i + 1 < bots.size(); ++i) Drop(*bots[i]);
  RunWhile([] { return true; }, EnemyScript::kFallFrames);
  EXPECT_EQ(Spawner().playersDead(), GetParam().bots - 1);
  EXPECT_EQ(GameManager::GetGameState(), GameState::Start);
  Drop(*bots.back());
  RunWhile([] { return true; }, EnemyScript::kFallFrames);
  EXPECT_EQ(Spawner().playersDead(), GetParam().bots);
  EXPECT_EQ(GameManager::GetGameState(), GameState::Won);
}

TEST_P(CrowdedMatch, InPlayEachFallCountsOnceAsItHappensAndTheLastOneWins) {
  BootCrowd();
  PlayToStart();
  // Half a minute of the crowd ramming each other and the player's spinner.
  RunWhile([] { return GameManager::GetGameState() == GameState::Start; }, 60 * 30);
  if (GameManager::GetGameState() == GameState::Start) {
    for (EnemyScript* bot : Bots())
      if (!bot->Dead()) Drop(*bot);
    RunWhile([] { return true; }, EnemyScript::kFallFrames);
  }
  GameState end = GameManager::GetGameState();
  ASSERT_TRUE(end == GameState::Won || end == GameState::Over) << "the match never ended";
  if (end == GameState::Won) {
    EXPECT_EQ(Spawner().playersDead(), GetParam().bots);
  }
  RunWhile([] { return true; }, 60 * 5);  // bots fall on after the player's fall, and still count
}

INSTANTIATE_TEST_SUITE_P(MoreBotsThanSpawnPoints, CrowdedMatch,
                         ::testing::Values(CrowdCase{11, 0}, CrowdCase{11, 1}, CrowdCase{11, 4},
                                           CrowdCase{11, 5}, CrowdCase{11, 12}),
                         CaseName);

class EveryPlatform : public ArenaFixture, public ::testing::WithParamInterface<int> {};

// A remote "numPlayers" may ask for as many spinners as its range allows, and the missions after
// its last entry take that entry as their bot count: every platform has room for that many bots.
TEST_P(EveryPlatform, HasRoomForTheMostBotsTheRemoteMissionSizesAllow) {
  const int most = static_cast<int>(RemoteRangeOf(K::RemoteConfig::numPlayers)->max);
  remote.fetched[K::RemoteConfig::numPlayers] = "[\"" + std::to_string(most) + "\"]";
  game.Store().SetInt(K::Prefs::Platform, GetParam());
  BootAtMission(6);
  ASSERT_EQ(Spawner().numEnemies, most) << "the range's top is a value the game takes";
  GameManager::Tutorial();
  for (int frame = 0; frame < 300 && static_cast<int>(Bots().size()) < most; ++frame) game.Step();
  EXPECT_EQ(static_cast<int>(Bots().size()), most);
  EXPECT_EQ(Spawner().numEnemies, most) << "no bot left out for want of room";
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryPlatform, ::testing::Range(0, 13));

}  // namespace
}  // namespace sf
