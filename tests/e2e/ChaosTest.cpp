// Seeded chaos: short autoplay runs of the real binary under random remote
// values and random scene transitions. Most values come from the ranges a
// designer could want; a few per config are hostile (out of range, of the
// wrong type, not finite). Every match must end won or lost, the binary must
// exit cleanly, and every saved value must stay in its range. Each config is
// built from its seed alone, so a failing one replays with the same seed.
//
// The suite plays a handful of configs; SPINFALL_CHAOS_CONFIGS=N (and
// SPINFALL_CHAOS_FIRST=S, the first seed) plays more, e.g. for a soak.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "tests/e2e/SavedProgressRanges.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ConsoleSession.h"

namespace sf::test {
namespace {

using Json = nlohmann::json;

constexpr int kMatchesPerConfig = 2;
constexpr int kSuiteConfigs = 4;
constexpr int kHostileShare = 10;  // about one value in this many is hostile

/// A number as remote texts hold it: a JSON string of its decimal form.
std::string Text(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

class ChaosConfig {
 public:
  explicit ChaosConfig(uint64_t seed) : random_(seed * 7919 + 17) {}

  Json Remote() {
    Json c = Json::object();
    c["camFov"] = Number(40, 100);
    c["camAngle"] = Number(20, 80);
    c["camPosY"] = Number(5, 30);
    c["camPosZ"] = Number(-30, -2);
    c["enemyImpactAdd"] = Number(0, 300);
    c["playerImpactAdd"] = Number(0, 300);
    c["winDiffGamesCount"] = Whole(1, 50);
    c["numPlayers"] = TextList(5, 1, 16, true);
    c["platformSize"] = TextList(13, 20, 45, false);
    Json data = Json::object();
    data["power"] = TextNumber(1000, 12000);
    data["maxSpeed"] = TextNumber(2, 10);
    data["strong"] = TextNumber(100, 1500);
    data["impactDur"] = TextNumber(0.05, 0.5);
    data["rotationSpeed"] = TextNumber(300, 3000);
    c["spinnerData"] = Hostile() ? HostileValue() : Json(data.dump());
    Json speeds = Json::array(), strong = Json::array();
    for (int perc : {30, 60, 80, 100}) {
      speeds.push_back({{"perc", std::to_string(perc)}, {"val", Text(random_.Range(0.1f, 1.0f))}});
      strong.push_back({{"perc", std::to_string(perc)}, {"val", Text(random_.Range(100.0f, 900.0f))}});
    }
    c["winDiffMaxSpeed"] = Hostile() ? HostileValue() : Json(speeds.dump());
    c["winDiffStrong"] = Hostile() ? HostileValue() : Json(strong.dump());
    return c;
  }

  Json Transition() {
    static const char* kTypes[] = {"Slide", "Fade", "Circle"};
    static const char* kSlides[] = {"Single", "Double"};
    static const char* kCircles[] = {"Static", "LeftToRight", "RightToLeft", "DownToUp", "UpToDown"};
    Json t = Json::object();
    for (const char* side : {"Entry", "Exit"}) {
      t[std::string("duration") + side] = Seconds();
      t[std::string("animationType") + side] = kTypes[random_.Below(3)];
      t[std::string("slideType") + side] = kSlides[random_.Below(2)];
      t[std::string("circleSlide") + side] = kCircles[random_.Below(5)];
    }
    t["circleExitDuration"] = Seconds();
    t["circleEntryDuration"] = Seconds();
    t["holdDuration"] = Seconds();
    return t;
  }

 private:
  bool Hostile() { return random_.Below(kHostileShare) == 0; }
  Json HostileValue() {
    switch (random_.Below(8)) {
      case 0:
        return "abc";
      case 1:
        return true;
      case 2:
        return Json::array();
      case 3:
        return 1e308;
      case 4:
        return -1;
      case 5:
        return 0;
      case 6:
        return 2147483647;
      default:
        return Json::array({"-2147483648"});
    }
  }
  Json Number(float lo, float hi) { return Hostile() ? HostileValue() : Json(random_.Range(lo, hi)); }
  Json Whole(int lo, int hi) { return Hostile() ? HostileValue() : Json(random_.Range(lo, hi)); }
  std::string TextNumber(double lo, double hi) {
    return Text(random_.Range(static_cast<float>(lo), static_cast<float>(hi)));
  }
  Json TextList(int count, int lo, int hi, bool rising) {
    if (Hostile()) return HostileValue();
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(random_.Range(lo, hi));
    if (rising) std::sort(values.begin(), values.end());
    Json list = Json::array();
    for (int v : values) list.push_back(std::to_string(v));
    return list;
  }
  Json Seconds() {
    if (Hostile()) return random_.Below(2) ? Json(-1) : Json(11);  // outside 0-10 s: warned and ignored
    return random_.Below(4) == 0 ? random_.Range(0.0f, 10.0f) : random_.Range(0.0f, 1.5f);
  }

  Random random_;
};

int EnvInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

/// Plays one config's matches; failures name the seed and the files to replay it.
void PlayConfig(int seed) {
  TempFolder data;
  ChaosConfig config(static_cast<uint64_t>(seed));
  const std::filesystem::path remote = data / "remote.json", transition = data / "transition.json";
  std::ofstream(remote) << config.Remote().dump();
  std::ofstream(transition) << config.Transition().dump();
  const std::string context = "chaos seed " + std::to_string(seed) + " (remote " +
                              TempFolder::ReadFile(remote) + ", transition " +
                              TempFolder::ReadFile(transition) + ")";

  ChildProcess game(SPINFALL_BINARY,
                    {"--headless", "--autoplay", "--matches", std::to_string(kMatchesPerConfig), "--seed",
                     std::to_string(seed), "--data-dir", data.Path().string(), "--remote-config",
                     remote.string(), "--transition", transition.string()},
                    (data / "autoplay.log").string());
  game.CloseInput();
  const std::string out = game.ReadAll(std::chrono::minutes(4));
  EXPECT_EQ(game.Wait(std::chrono::seconds(30)), 0) << context << "\n"
                                                    << TempFolder::ReadFile(data / "autoplay.log");
  int ended = 0;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("match ", 0) != 0) continue;
    EXPECT_TRUE(line.find("result Won") != std::string::npos || line.find("result Over") != std::string::npos)
        << context << ": " << line;
    ++ended;
  }
  EXPECT_EQ(ended, kMatchesPerConfig) << context << "\n" << out;

  ConsoleSession after(data.Path(), {}, "progress.log");
  ExpectSavedProgressInRange(after, context);
  after.Ask("quit");
}

TEST(Chaos, RandomRemoteValuesAndTransitionsNeverStopAMatchFromEnding) {
  const int first = EnvInt("SPINFALL_CHAOS_FIRST", 1);
  const int configs = EnvInt("SPINFALL_CHAOS_CONFIGS", kSuiteConfigs);
  for (int seed = first; seed < first + configs && !HasFatalFailure(); ++seed) PlayConfig(seed);
}

}  // namespace
}  // namespace sf::test
