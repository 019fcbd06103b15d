// Match set-up: bot counts, platform, colours, hazards, the roster, the win,
// the mission advance and the chase targets.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "game/combat/Hurdle01.h"
#include "game/combat/PlayerScript.h"
#include "tests/support/ArenaFixture.h"
#include "tests/support/CaseName.h"

namespace sf {
namespace {

using test::ArenaFixture;

// Boots an arena from saved mission, platform and colour values plus remote values, then checks
// what the spawner builds and how the match runs on from there. These inputs are set before
// booting, except where a late fetch is the point. Bots arrive on a timer after
// GameManager::Tutorial, and a dropped bot is counted once EnemyScript::kFallFrames have been
// stepped. Falls shrink the roster, which narrows the chase targets, and the last one wins the
// match and saves the next mission.
class Spawning : public ArenaFixture {};

struct MissionCase {
  const char* name;
  int mission;
  int bots;
  int hazards;
  int leadingHazard;  // template index of the first hazard, -1 when none
};

class SpawnByMission : public ArenaFixture, public ::testing::WithParamInterface<MissionCase> {};

TEST_P(SpawnByMission, BotCountHazardCountAndLeadingTemplateFollowTheMission) {
  const MissionCase& c = GetParam();
  BootAtMission(c.mission);
  EXPECT_EQ(Spawner().numEnemies, c.bots);
  EXPECT_EQ(PlayersSpawner::GetNumPlayers(), c.bots);
  auto hazards = game.GetWorld().FindBehaviours<Hurdle01>();
  int points = static_cast<int>(Spawner().hurdlePoints ? Spawner().hurdlePoints->ChildCount() : 0);
  // Hazards stand on the points of the platform, so the number of points caps the count, and a
  // missing hurdlePoints node counts as 0. The expected counts in the table fit (mission - 1) / 13
  // in whole numbers: 13 gives 0, 14 gives 1 and 27 gives 2.
  EXPECT_EQ(static_cast<int>(hazards.size()), std::min(c.hazards, points));
  // The template indices in the table fit (mission - 1) / 3 % 3: mission 16 gives 15 / 3 = 5, then
  // 5 % 3 = 2. The test for an empty list protects front() when the platform has no points.
  if (c.leadingHazard >= 0 && !hazards.empty()) {
    EXPECT_EQ(hazards.front()->GetNode().Name(),
              Spawner().hurdlePrefabs[static_cast<size_t>(c.leadingHazard)].name);
  }
}

// 13 platforms, 3 hazard templates: hazards from mission 14, one more every 13
// missions; the leading template changes every 3 missions.
INSTANTIATE_TEST_SUITE_P(
    DefaultRemoteValues, SpawnByMission,
    ::testing::Values(MissionCase{"Mission1", 1, 3, 0, -1}, MissionCase{"Mission2", 2, 5, 0, -1},
                      MissionCase{"Mission5", 5, 9, 0, -1}, MissionCase{"Mission6", 6, 10, 0, -1},
                      MissionCase{"Mission13", 13, 10, 0, -1}, MissionCase{"Mission14", 14, 10, 1, 1},
                      MissionCase{"Mission16", 16, 10, 1, 2}, MissionCase{"Mission19", 19, 10, 1, 0},
                      MissionCase{"Mission27", 27, 10, 2, 2}, MissionCase{"Mission40", 40, 10, 3, 1}),
    test::CaseName());

TEST_F(Spawning, TheFirstMissionBuildsPlatformZeroWithThePlayerOnItsFirstSpawnPoint) {
  LogCapture log;
  BootAtMission(1);
  ASSERT_TRUE(Spawner().spawnedPlatform);
  Node& platform = *Spawner().spawnedPlatform;
  EXPECT_EQ(platform.LocalScale(), Vec3(30, 30, 2.4f)) << "platformSize entry 0";
  EXPECT_NEAR(platform.Position().y, -2, 1e-5f);
  EXPECT_TRUE(log.Has("Platform Color Index: 0"));
  ASSERT_TRUE(Spawner().playerSpawned);
  Vec3 spawn = Spawner().spawnPoints->GetChild(0)->Position();
  EXPECT_NEAR(Distance(Spawner().playerSpawned->Position(), spawn), 0, 0.3f);
  EXPECT_EQ(Spawner().players.size(), 1u);
  auto* renderer = platform.GetBehaviourInChildren<MeshRenderer>(true);  // on the model's top
  ASSERT_NE(renderer, nullptr);
  Color top = renderer->materials[0].color, rim = renderer->materials[1].color;
  // The rim is compared with the top instead of with fixed numbers, so the test holds for
  // whichever colour the platform got: each channel is 0.1 brighter.
  EXPECT_NEAR(rim.r, top.r + 0.1f, 1e-5f);
  EXPECT_NEAR(rim.g, top.g + 0.1f, 1e-5f);
  EXPECT_NEAR(rim.b, top.b + 0.1f, 1e-5f);
}

TEST_F(Spawning, ARepetitionTurnsThePlatformAndPicksItsColourSet) {
  BootAtMission(14);  // 14 / (13 + 1) = repetition 1
  EXPECT_EQ(Spawner().repetitveCount, 1);
  Vec3 euler = Spawner().spawnedPlatform->EulerAngles();
  EXPECT_NEAR(euler.y, 90, 0.1f);
  EXPECT_EQ(Spawner().platformColors, Spawner().platformColorSets[1]);
}

TEST_F(Spawning, SavedIndicesBeyondTheListsWrapInsteadOfFailing) {
  // 15 is two past the end of 13 platforms and wraps to 15 % 13 = 2.
  game.Store().SetInt(K::Prefs::Platform, 13 + 2);
  game.Store().SetInt(K::Prefs::PlatformColor, 1000);
  LogCapture log;
  game.Boot();
  EXPECT_EQ(Spawner().currentPlatform, 2);
  EXPECT_TRUE(log.Contains("Saved platform colour 1000"));
  EXPECT_TRUE(Spawner().spawnedPlatform);
}

TEST_F(Spawning, BotsArriveDuringTheReadySequenceWithUniqueNamesAndFlagsFromTheBag) {
  BootAtMission(6);
  GameManager::Tutorial();
  // At 60 frames a second, 30 frames make 0.5 s. The 29th frame is therefore the last one without
  // a bot, and the single step below brings the first.
  game.Step(29);  // 0.483 s
  EXPECT_TRUE(Bots().empty()) << "the first bot comes 0.5 s after Tutorial";
  game.Step(1);
  EXPECT_EQ(Bots().size(), 1u);
  // Nine more bots follow 0.13 s apart, which takes 1.17 s; the extra 0.02 s absorbs frame
  // rounding.
  game.RunFor(9 * 0.13 + 0.02);
  ASSERT_EQ(Bots().size(), 10u) << "the tenth arrives 1.67 s after Tutorial";
  std::set<std::string> names;
  for (EnemyScript* bot : Bots()) {
    names.insert(bot->GetNode().Name());
    EXPECT_TRUE(bot->flag == 18 || bot->flag == 0 || bot->flag == 24 || bot->flag == 6) << bot->flag;
  }
  EXPECT_EQ(names.size(), 10u);
  EXPECT_EQ(Spawner().players.size(), 11u);
}

TEST_F(Spawning, TheDefaultFlagBagWeighsTheCountries) {
  game.Boot();
  std::map<int, int> counts;
  // The bag repeats a flag as often as its weight, 17 entries in total. Counting them leaves the
  // order inside the bag free to change.
  for (int f : Spawner().flagPriorities) ++counts[f];
  EXPECT_EQ(counts, (std::map<int, int>{{18, 8}, {0, 5}, {24, 3}, {6, 1}}));
}

TEST_F(Spawning, BadRemoteMissionSizesAndFlagsFallBackWithALogLine) {
  remote.fetched[K::RemoteConfig::numPlayers] = "[]";
  remote.fetched[K::RemoteConfig::flags] = R"({"XX":"4"})";
  LogCapture log;
  game.Boot();
  // The spawner has already set itself up from the defaults in Boot, so the fallbacks can be
  // judged only after the fetched values have been read too.
  game.Step(2);  // the fetch completes: the spawner re-reads
  EXPECT_EQ(Spawner().numEnemies, 3) << "the built-in list";
  EXPECT_TRUE(log.Contains("'numPlayers'"));
  EXPECT_TRUE(Spawner().flagPriorities.empty());
  GameManager::Tutorial();
  game.RunFor(1.0);
  for (EnemyScript* bot : Bots()) EXPECT_EQ(bot->flag, 0);
  EXPECT_TRUE(log.Contains("flag bag is empty"));
}

TEST_F(Spawning, RemoteValuesArrivingMidMatchKeepTheBotCountOfTheMatch) {
  // Delivery is held back by hand so that the fetch lands after Start. Its list would give 8 bots,
  // and taking it over now would no longer match the three already in play.
  remote.autoDeliver = false;
  remote.fetched[K::RemoteConfig::numPlayers] = R"(["8"])";
  game.Boot();
  PlayToStart();
  ASSERT_EQ(Spawner().numEnemies, 3);
  remote.DeliverFetch();
  EXPECT_EQ(Spawner().numEnemies, 3);
  EXPECT_EQ(Bots().size(), 3u);
}

TEST_F(Spawning, EveryBotDownWinsAndAdvancesTheMissionPlatformAndColour) {
  BootAtMission(1);
  PlayToStart();
  auto bots = Bots();
  ASSERT_EQ(bots.size(), 3u);
  // Writing i + 1 < size() keeps the last bot standing and avoids size() - 1, which would wrap
  // around for an empty list.
  for (size_t i = 0; i + 1 < bots.size(); ++i) Drop(*bots[i]);
  game.Step(EnemyScript::kFallFrames);
  EXPECT_EQ(PlayersSpawner::GetDeadPlayers(), 2);
  EXPECT_EQ(GameManager::GetGameState(), GameState::Start);
  Drop(*bots.back());
  game.Step(EnemyScript::kFallFrames);
  EXPECT_EQ(GameManager::GetGameState(), GameState::Won);
  EXPECT_EQ(game.Store().GetInt(K::Prefs::MissionId, 0), 2);
  EXPECT_EQ(game.Store().GetInt(K::Prefs::Platform, -1), 1);
  // The saved colour is checked by range, since its exact index is not fixed; the range alone
  // ensures that it fits the current colour list.
  int color = game.Store().GetInt(K::Prefs::PlatformColor, -1);
  EXPECT_GE(color, 0);
  EXPECT_LT(color, static_cast<int>(Spawner().platformColors.size()));
}

TEST_F(Spawning, ALostMatchLeavesTheMissionAlone) {
  BootAtMission(3);
  PlayToStart();
  GameManager::GameOver();
  EXPECT_EQ(game.Store().GetInt(K::Prefs::MissionId, 0), 3);
  EXPECT_FALSE(game.Store().HasKey(K::Prefs::Platform));
}

TEST_F(Spawning, BotsFallingBeforePlayOrAfterThePlayerLeaveTheRosterAndCount) {
  BootAtMission(2);
  GameManager::Tutorial();
  game.RunFor(1.5);
  auto bots = Bots();
  ASSERT_EQ(bots.size(), 5u);
  Drop(*bots[0]);
  game.Step(EnemyScript::kFallFrames);
  EXPECT_EQ(PlayersSpawner::GetDeadPlayers(), 1)
      << "a bot lost during the ready sequence is out of the match";
  // Five bots and the player make six; the bot lost before Start leaves five.
  EXPECT_EQ(Spawner().players.size(), 5u);
  game.RunFor(1.0);  // Start
  GameManager::GameOver();
  Drop(*bots[1]);
  game.Step(EnemyScript::kFallFrames);
  EXPECT_EQ(PlayersSpawner::GetDeadPlayers(), 2) << "bots that fall after the player still count";
}

TEST_F(Spawning, WithTwoSpinnersLeftEveryBotChasesThePlayer) {
  BootAtMission(1);
  PlayToStart();
  auto bots = Bots();
  Drop(*bots[0]);
  Drop(*bots[1]);
  game.Step(EnemyScript::kFallFrames);
  ASSERT_EQ(Spawner().players.size(), 2u);
  Node* player = Spawner().playerSpawned.Get();
  for (int i = 0; i < 5; ++i) {
    // Leaving out the asking bot, the player is the one candidate left. The loop repeats the
    // question because the pick is random with a larger roster.
    EXPECT_EQ(PlayersSpawner::GetRandomTarget(nullptr, &bots[2]->GetNode()), player);
    EXPECT_EQ(PlayersSpawner::GetRandomPoint(nullptr), player);
  }
}

TEST_F(Spawning, AChaseTargetIsNeverTheAskingBot) {
  BootAtMission(6);
  PlayToStart();
  Node* me = &Bots()[0]->GetNode();
  // Among 11 spinners, an even pick that did not exclude the asker would miss it 50 times in a row
  // with a chance below 1 percent, so the loop exposes a lost exclusion almost surely.
  for (int i = 0; i < 50; ++i) EXPECT_NE(PlayersSpawner::GetRandomTarget(nullptr, me), me);
}

TEST_F(Spawning, SkipLevelAdvancesFromTheSavedPlatform) {
  // 12 is the last of the 13 platforms, so the advance has to wrap: (12 + 1) % 13 = 0.
  game.Store().SetInt(K::Prefs::Platform, 12);
  BootAtMission(13);
  PlayersSpawner::SkipLevel();
  EXPECT_EQ(game.Store().GetInt(K::Prefs::MissionId, 0), 14);
  EXPECT_EQ(game.Store().GetInt(K::Prefs::Platform, -1), 0) << "after the last platform comes platform 0";
}

TEST_F(Spawning, BotPalettesAreNeverSharedAndThePlayersAreNeverUsedUp) {
  game.Boot();
  size_t palettes = Spawner().spinnerColors.PaletteCount(0);
  ASSERT_GT(palettes, 0u);
  std::set<Palette> seen;
  // insert().second is false for a palette already seen. The loop takes exactly PaletteCount
  // palettes, so the dereference has a value each time and the next request finds none.
  for (size_t i = 0; i < palettes; ++i) EXPECT_TRUE(seen.insert(*PlayersSpawner::GetSpinnerColor(0)).second);
  EXPECT_FALSE(PlayersSpawner::GetSpinnerColor(0).has_value());
  // The bots' palettes are used up at this point, yet the player still gets one, and asking
  // repeatedly does not drain that supply.
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(PlayersSpawner::GetPlayerColor(0).has_value());
}

}  // namespace
}  // namespace sf
