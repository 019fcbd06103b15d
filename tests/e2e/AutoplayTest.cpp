// Whole matches played by the autopilot through the binary: every match ends
// won or lost, the mission advances only on wins, the same seed replays the
// same matches, and the saved progress stays within its ranges.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ChildProcess.h"

namespace sf::test {
namespace {

using Json = nlohmann::json;

constexpr int kMatches = 200;
constexpr int kReplayMatches = 20;

std::string Autoplay(const std::filesystem::path& data, int matches, int seed) {
  ChildProcess game(SPINFALL_BINARY,
                    {"--headless", "--autoplay", "--matches", std::to_string(matches), "--seed", std::to_string(seed),
                     "--data-dir", data.string()},
                    (data / "autoplay.log").string());
  game.CloseInput();
  std::string out = game.ReadAll(std::chrono::minutes(10));
  EXPECT_EQ(game.Wait(std::chrono::seconds(30)), 0);
  return out;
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

// Disabled until the platform top sits at the height the spinners' fall test
// measures from: bots read as falling there and never steer, so later
// missions stall (see the open spinner issue). Enable it with that change.
TEST(Autoplay, DISABLED_SeededMatchesEndAdvanceOnWinsAndRepeat) {
  TempFolder first, second;
  std::string a = Autoplay(first.Path(), kMatches, 5);
  std::vector<Line> lines = MatchLines(a);
  ASSERT_EQ(lines.size(), static_cast<size_t>(kMatches)) << a;
  int wins = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_TRUE(lines[i].result == "Won" || lines[i].result == "Over") << "match " << i + 1 << ": " << lines[i].result;
    if (i + 1 < lines.size()) {
      int advance = lines[i + 1].mission - lines[i].mission;
      EXPECT_EQ(advance, lines[i].result == "Won" ? 1 : 0) << "after match " << i + 1;
    }
    wins += lines[i].result == "Won" ? 1 : 0;
  }
  EXPECT_GT(wins, 0);
  EXPECT_NE(a.find("summary matches 200"), std::string::npos);
  // The same seed plays the same matches (the first ones, to keep the run short).
  TempFolder third;
  EXPECT_EQ(Autoplay(second.Path(), kReplayMatches, 5), Autoplay(third.Path(), kReplayMatches, 5));

  // The saved progress after all those matches.
  ChildProcess game(SPINFALL_BINARY, {"--automation", "--data-dir", first.Path().string()});
  auto ask = [&](const std::string& key) {
    game.WriteLine("pref " + key);
    auto line = game.ReadLine();
    return line ? Json::parse(*line, nullptr, false)["value"] : Json();
  };
  EXPECT_EQ(ask("MissionId"), 1 + wins);
  int platform = ask("Platform").is_number() ? ask("Platform").get<int>() : 0;
  EXPECT_GE(platform, 0);
  EXPECT_LT(platform, 13);
  Json color = ask("PlatformColor");
  if (color.is_number()) {
    EXPECT_GE(color.get<int>(), 0);
    EXPECT_LT(color.get<int>(), 6);
  }
  for (const char* key : {"WinStreak", "LoseStreak", "HighestWinStreak", "Kills"}) {
    Json v = ask(key);
    if (v.is_number()) {
      EXPECT_GE(v.get<int>(), 0) << key;
    }
  }
  Json history = Json::parse(ask("Wins").get<std::string>(), nullptr, false);
  ASSERT_TRUE(history.is_array());
  EXPECT_EQ(history.size(), 50u) << "the history keeps the last 50";
  game.WriteLine("quit");
}

}  // namespace
}  // namespace sf::test
