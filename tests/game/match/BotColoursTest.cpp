// No bot wears the player's colours: the palette draws leave the player's set
// out wherever the palette asset lists it (the same colours stand under
// several skins), across seeds and missions, and also when the bots have to
// share sets because the asset ran short.
#include <gtest/gtest.h>

#include <tuple>

#include "engine/core/Random.h"
#include "game/combat/PlayerScript.h"
#include "game/combat/SpinnerInside.h"
#include "tests/support/ArenaFixture.h"

namespace sf {
namespace {

/// The colours a body shows, in palette order (colour i sits on material materialIndex[i]).
std::vector<Color> WornColours(const SpinnerParts& parts) {
  std::vector<Color> out;
  const SpinnerInside* inside = parts.Inside();
  const MeshRenderer* renderer = inside ? inside->rend.Get() : nullptr;
  if (!renderer) return out;
  for (int slot : inside->materialIndex)
    if (slot >= 0 && static_cast<size_t>(slot) < renderer->materials.size())
      out.push_back(renderer->materials[static_cast<size_t>(slot)].color);
  return out;
}

TEST(SpinnerPalettesUnlike, ADrawNeverGivesTheLeftOutPaletteAndEndsWhenOnlyItIsLeft) {
  SpinnerPalettes pool =
      SpinnerPalettes::Parse(R"([[["AA0000","00BB00"],["112233","445566"],["ff00ff","00ffff"]]])");
  const Palette player{"FF00FF", "00FFFF"};  // the same colours, written in capitals
  Random random(7);
  for (int i = 0; i < 50; ++i)
    EXPECT_FALSE(SpinnerPalettes::SameColors(*pool.Pick(0, random, &player), player));
  for (int i = 0; i < 2; ++i) {
    std::optional<Palette> taken = pool.Take(0, random, &player);
    ASSERT_TRUE(taken);
    EXPECT_FALSE(SpinnerPalettes::SameColors(*taken, player));
  }
  EXPECT_FALSE(pool.Take(0, random, &player)) << "only the player's is left";
  EXPECT_FALSE(pool.Pick(0, random, &player));
  EXPECT_EQ(pool.PaletteCount(0), 1u);
  EXPECT_TRUE(pool.Take(0, random)) << "nothing left out: it can be drawn";
}

class BotColours : public ::testing::TestWithParam<std::tuple<uint64_t, int>> {
 protected:
  test::ScriptedRemoteConfig remote;
  test::GameHarness game{std::get<0>(GetParam())};

  void SetUp() override { game.GetWorld().SetService<RemoteConfigService>(&remote); }
  PlayersSpawner& Spawner() { return *PlayersSpawner::Instance(); }
  PlayerScript& Player() { return *Spawner().playerSpawned->GetBehaviour<PlayerScript>(); }
  void Boot() {
    game.Store().SetInt(K::Prefs::MissionId, std::get<1>(GetParam()));
    game.Boot();
  }
  void PlayToStart() {
    GameManager::Tutorial();
    GameManager::Instance()->Play();
    for (int frame = 0; frame < 300 && GameManager::GetGameState() != GameState::Start; ++frame) game.Step();
    ASSERT_EQ(GameManager::GetGameState(), GameState::Start);
  }
  void ExpectNoBotWearsThePlayersColours() {
    const std::vector<Color> mine = WornColours(Player().parts);
    ASSERT_FALSE(mine.empty());
    auto bots = game.GetWorld().FindBehaviours<EnemyScript>();
    ASSERT_EQ(static_cast<int>(bots.size()), Spawner().numEnemies);
    for (EnemyScript* bot : bots) EXPECT_NE(WornColours(bot->parts), mine) << bot->GetNode().Name();
  }
};

TEST_P(BotColours, NoBotWearsThePlayersColourSet) {
  Boot();
  PlayToStart();
  ExpectNoBotWearsThePlayersColours();
}

class BotColoursShared : public BotColours {};

TEST_P(BotColoursShared, BotsThatMustShareSetsStillNeverShareThePlayers) {
  Boot();
  // Every skin lists the same two sets, and the bots' own sets are all gone.
  std::string skins = "[";
  for (int skin = 0; skin < 12; ++skin)
    skins += std::string(skin ? "," : "") + R"([["FF3B47","FFD23F","FFFFFF"],["1FD6E8","FF6B3D","FFFFFF"]])";
  skins += "]";
  Spawner().spinnerColorsPlayer = SpinnerPalettes::Parse(skins);
  Spawner().spinnerColors = SpinnerPalettes::Parse("[]");
  Player().ChangeGfx(0);
  PlayToStart();
  ExpectNoBotWearsThePlayersColours();
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<uint64_t, int>>& info) {
  return "seed" + std::to_string(std::get<0>(info.param)) + "_mission" +
         std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(SeedsAndMissions, BotColours,
                         ::testing::Combine(::testing::Values<uint64_t>(1, 2, 3, 5, 8, 13),
                                            ::testing::Values(2, 6, 14)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Seeds, BotColoursShared,
                         ::testing::Combine(::testing::Values<uint64_t>(1, 4), ::testing::Values(6)),
                         CaseName);

}  // namespace
}  // namespace sf
