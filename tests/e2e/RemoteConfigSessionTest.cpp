// Remote values and analytics through the binary: a launch with a remote
// values file sees them after its fetch, delivers its events to
// analytics.jsonl, and the next launch starts from the cached values.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ConsoleSession.h"

namespace sf::test {
namespace {

using Json = nlohmann::json;

/// One launch of the game on `data` with `extra` options; its log is stderr.log.
class Launch : public ConsoleSession {
 public:
  Launch(const std::filesystem::path& data, const std::vector<std::string>& extra)
      : ConsoleSession(data, extra, "stderr.log") {}
};

std::vector<Json> AnalyticsLines(const std::filesystem::path& file) {
  std::vector<Json> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line, nullptr, false));
  return out;
}

TEST(RemoteConfigSession, FetchedValuesApplyCacheAndEventsAreDelivered) {
  TempFolder data;
  std::filesystem::path remote = data.Path() / "remote.json";
  std::ofstream(remote) << R"({"camFov": 82, "numPlayers": ["5","6"]})";
  {
    Launch game(data.Path(), {"--remote-config", remote.string()});
    Json before = game.Ask("remote camFov");
    EXPECT_EQ(before["value"], 70) << "the default until the fetch completes";
    EXPECT_EQ(before["initialised"], false);
    EXPECT_EQ(game.Ask("gm play")["ok"], true);
    game.Ask("run 2.5");  // the fetch completes 0.3 s in; the match starts at 2.3 s
    Json after = game.Ask("remote camFov");
    EXPECT_EQ(after["value"], 82);
    EXPECT_EQ(game.Ask("remote numPlayers")["value"], R"(["5","6"])");
    Json events = game.Ask("events");
    ASSERT_EQ(events["delivered"].size(), 1u) << events.dump();
    EXPECT_EQ(events["delivered"][0]["name"], "level_started");
    EXPECT_EQ(game.Ask("quit")["ok"], true);
  }
  auto lines = AnalyticsLines(data.Path() / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["name"], "level_started");
  EXPECT_EQ(lines[0]["params"]["level"], "1");

  // The next launch, with an unreadable remote file: its fetch faults, so the
  // values cached by the last launch hold and events stay queued.
  {
    Launch game(data.Path(), {"--remote-config", (data.Path() / "missing.json").string()});
    game.Ask("step 60");
    EXPECT_EQ(game.Ask("remote camFov")["value"], 82);
    EXPECT_EQ(game.Ask("gm play")["ok"], true);
    game.Ask("run 2.5");
    Json events = game.Ask("events");
    EXPECT_EQ(events["delivered"].size(), 0u);
    EXPECT_EQ(events["queued"], Json::array({"level_started"}));
    game.Ask("quit");
  }
  std::ifstream log(data.Path() / "stderr.log");
  std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("missing.json"), std::string::npos) << "the faulted fetch says which file";
}

}  // namespace
}  // namespace sf::test
