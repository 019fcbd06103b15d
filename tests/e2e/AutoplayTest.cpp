// Whole matches played by the autopilot through the binary: every match ends
// won or lost, the mission advances only on wins, the same seed replays the
// same matches at steady frames and at a phone's uneven ones, and the saved
// progress stays within its ranges.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/SavedProgressRanges.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ConsoleSession.h"

namespace sf::test {
namespace {

using Json = nlohmann::json;

// Five seeded runs of ten matches, each its own test so they run side by side (each run keeps
// its own progress, so the missions climb within a run), and a replay of six.
constexpr int kMatchesPerRun = 10;
constexpr int kReplayMatches = 6;

std::unique_ptr<ChildProcess> StartAutoplay(const std::filesystem::path& data, int matches, int seed,
                                            const std::vector<std::string>& extraArgs = {}) {
  std::vector<std::string> args{"--headless", "--autoplay",         "--matches",  std::to_string(matches),
                                "--seed",     std::to_string(seed), "--data-dir", data.string()};
  args.insert(args.end(), extraArgs.begin(), extraArgs.end());
  auto game = std::make_unique<ChildProcess>(SPINFALL_BINARY, args, (data / "autoplay.log").string());
  game->CloseInput();
  return game;
}

std::string Finish(ChildProcess& game) {
  std::string out = game.ReadAll(std::chrono::minutes(4));
  EXPECT_EQ(game.Wait(std::chrono::seconds(30)), 0);
  return out;
}

std::string Autoplay(const std::filesystem::path& data, int matches, int seed) {
  return Finish(*StartAutoplay(data, matches, seed));
}

struct Line {
  int mission = 0;
  std::string result;
};

std::vector<Line> MatchLines(const std::string& out) {
  std::vector<Line> lines;
  std::istringstream in(out);
  for (std::string text; std::getline(in, text);) {
    if (text.rfind("match ", 0) != 0) continue;
    std::istringstream words(text);
    std::string w, result;
    int number = 0, mission = 0;
    words >> w >> number >> w >> mission >> w >> result;
    lines.push_back({mission, result});
  }
  return lines;
}

/// Checks one run's lines: every match ends, the mission climbs only on wins. Returns the wins.
int CheckRun(const std::string& out, int matches, int seed) {
  std::vector<Line> lines = MatchLines(out);
  EXPECT_EQ(lines.size(), static_cast<size_t>(matches)) << out;
  int wins = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_TRUE(lines[i].result == "Won" || lines[i].result == "Over")
        << "seed " << seed << " match " << i + 1 << ": " << lines[i].result;
    if (i + 1 < lines.size()) {
      int advance = lines[i + 1].mission - lines[i].mission;
      EXPECT_EQ(advance, lines[i].result == "Won" ? 1 : 0) << "seed " << seed << " after match " << i + 1;
    }
    wins += lines[i].result == "Won" ? 1 : 0;
  }
  EXPECT_NE(out.find("summary matches " + std::to_string(matches)), std::string::npos) << out;
  return wins;
}

/// The saved progress after a run of `wins` won matches stays within its ranges.
void CheckSavedProgress(const std::filesystem::path& data, int wins) {
  ConsoleSession game(data, {}, "progress.log");
  auto ask = [&](const std::string& key) { return game.Ask("pref " + key)["value"]; };
  EXPECT_EQ(ask("MissionId"), 1 + wins);
  EXPECT_EQ(ask("GDPR"), 1) << "the autoplay's player answered the consent question first";
  ExpectSavedProgressInRange(game, "autoplay");
  Json saved = ask("Wins");
  ASSERT_TRUE(saved.is_string()) << saved.dump();
  Json history = Json::parse(saved.get<std::string>(), nullptr, false);
  ASSERT_TRUE(history.is_array());
  EXPECT_EQ(history.size(), static_cast<size_t>(kMatchesPerRun)) << "one entry per match";
  game.Ask("quit");
}

class AutoplayRun : public testing::TestWithParam<int> {};

TEST_P(AutoplayRun, MatchesEndAndTheMissionAdvancesOnlyOnWins) {
  TempFolder folder;
  int wins = CheckRun(Autoplay(folder.Path(), kMatchesPerRun, GetParam()), kMatchesPerRun, GetParam());
  CheckSavedProgress(folder.Path(), wins);
  // The autopilot steers and wins many of its matches; a finger taken by a dialog in front of
  // the match would win none.
  EXPECT_GE(wins, kMatchesPerRun / 4);
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayRun, testing::Values(5, 6, 7, 8, 9),
                         [](const testing::TestParamInfo<int>& seed) {
                           return "Seed" + std::to_string(seed.param);
                         });

TEST(Autoplay, TheSameSeedPlaysTheSameMatchesAtSteadyAndUnevenFrames) {
  // A phone's frames: 30 a second, each off by up to half, and now and then a long one.
  const std::vector<std::string> uneven{"--frame-rate", "30", "--frame-jitter", "0.5"};
  TempFolder steadyFirst, steadyAgain, unevenFirst, unevenAgain;
  auto steadyReplay = StartAutoplay(steadyAgain.Path(), kReplayMatches, 5);
  auto unevenPlay = StartAutoplay(unevenFirst.Path(), kReplayMatches, 5, uneven);
  auto unevenReplay = StartAutoplay(unevenAgain.Path(), kReplayMatches, 5, uneven);
  const std::string steady = Autoplay(steadyFirst.Path(), kReplayMatches, 5);
  EXPECT_EQ(Finish(*steadyReplay), steady);
  const std::string played = Finish(*unevenPlay);
  EXPECT_EQ(Finish(*unevenReplay), played);
  EXPECT_EQ(MatchLines(played).size(), static_cast<size_t>(kReplayMatches)) << played;
  EXPECT_NE(played, steady) << "the frames of the run follow the frame timing";
}

}  // namespace
}  // namespace sf::test
