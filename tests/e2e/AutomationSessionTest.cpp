// A player's session driven through `spinfall --automation` as a script
// would drive it: play a match, lose it, start the next one, quit; then a
// second launch on the same data folder finds the progress kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ConsoleSession.h"
#include "tests/support/FileSizeLimit.h"

namespace sf::test {
namespace {

using Json = nlohmann::json;

/// One launch of the game with the automation console on `dataDir`, logging in detail.
class AutomatedGame : public ConsoleSession {
 public:
  // The relaunch test searches this log for a line, so less detail here could make it fail.
  AutomatedGame(const std::filesystem::path& dataDir, const std::string& logName)
      : ConsoleSession(dataDir, {"--log-level", "debug"}, logName) {}
};

TEST(AutomationSession, ALostMatchIsSavedAndSurvivesARelaunch) {
  // Declared before the games, so the folder is destroyed after them.
  TempFolder data;
  {
    // The block ends the first game before the second one opens the same folder.
    AutomatedGame game(data.Path(), "first.log");
    ASSERT_TRUE(game.Process().Started());
    Json fresh = game.Ask("state");
    ASSERT_EQ(fresh["ok"], true) << fresh.dump();
    EXPECT_EQ(fresh["state"], "Idle");
    EXPECT_EQ(fresh["coins"], 500);

    EXPECT_EQ(game.Ask("gm play")["ok"], true);
    Json run = game.Ask("run 2.5");
    EXPECT_EQ(run["frozen"], false);
    EXPECT_EQ(game.Ask("state")["state"], "Start");

    EXPECT_EQ(game.Ask("gm gameover")["state"], "Over");
    // Wins is stored as a string that itself holds a JSON array, so the raw text is compared;
    // LoseStreak is a plain number.
    EXPECT_EQ(game.Ask("pref Wins")["value"], R"(["0"])");
    EXPECT_EQ(game.Ask("pref LoseStreak")["value"], 1);
    EXPECT_EQ(game.Ask("state")["loseStreak"], 1);

    EXPECT_EQ(game.Ask("reload")["scene"], "Game");
    EXPECT_EQ(game.Ask("state")["state"], "Idle");
    // Two counted sessions end at 3, so a fresh folder counts from 1; the relaunch below makes it
    // 4.
    EXPECT_EQ(game.Ask("pref SessionCount")["value"], 3) << "the launch and the reload both count";

    // Compares the whole object, so an extra field in the reply would fail too.
    EXPECT_EQ(game.Ask("quit"), Json({{"ok", true}}));
    // With no line left to read, the reply to quit was the last output.
    EXPECT_EQ(game.Process().ReadLine(), std::nullopt) << "nothing after quit";
    EXPECT_EQ(game.Process().Wait(), 0);
  }
  EXPECT_TRUE(std::filesystem::exists(data / "progress.db"));

  {
    AutomatedGame game(data.Path(), "second.log");
    // Asked before anything is played, so these values can only come from the data folder or from
    // defaults. The lose streak of 1 is what proves the loading.
    Json again = game.Ask("state");
    ASSERT_EQ(again["ok"], true) << again.dump();
    EXPECT_EQ(again["state"], "Idle");
    EXPECT_EQ(again["coins"], 500);
    EXPECT_EQ(again["loseStreak"], 1);
    EXPECT_EQ(again["winStreak"], 0);
    EXPECT_EQ(game.Ask("pref Wins")["value"], R"(["0"])");
    EXPECT_EQ(game.Ask("pref SessionCount")["value"], 4);

    game.Process().CloseInput();  // the end of the input ends the session too
    EXPECT_EQ(game.Process().Wait(), 0);
  }
  // Read after the process has exited, when nothing more can be written to the log.
  std::string log = TempFolder::ReadFile(data / "second.log");
  // The log shows 3 although the pref reads 4 in the same launch: the line carries the count from
  // before this session was added.
  EXPECT_NE(log.find("Session count: 3"), std::string::npos) << log;
}

TEST(AutomationSession, BadCommandsAreAnsweredAndTheSessionGoesOn) {
  TempFolder data;
  AutomatedGame game(data.Path(), "game.log");
  // An unknown command first, then a known one with a bad argument; the valid step after them
  // shows the session still works.
  Json bad = game.Ask("fly to the moon");
  EXPECT_EQ(bad["ok"], false);
  EXPECT_TRUE(bad["error"].is_string());
  EXPECT_EQ(game.Ask("step nope")["ok"], false);
  EXPECT_EQ(game.Ask("step 3")["frames"], 3);
  game.Process().CloseInput();
  EXPECT_EQ(game.Process().Wait(), 0);
}

TEST(AutomationSession, APlayerTapsThroughConsentAndPlayToTheEndScreenAndRetries) {
  TempFolder data;
  AutomatedGame game(data.Path(), "screens.log");
  ASSERT_TRUE(game.Process().Started());
  Json consent = game.Ask("click acceptButton");
  ASSERT_EQ(consent["ok"], true) << consent.dump();
  EXPECT_EQ(consent["reachable"], true) << "the consent dialog is in front at the first start";
  EXPECT_EQ(game.Ask("pref GDPR")["value"], 1);

  Json play = game.Ask("click playButton");
  ASSERT_EQ(play["ok"], true) << play.dump();
  EXPECT_EQ(play["reachable"], true);
  // The reply has waitedFrames only when the tap had to wait, so the missing key means it landed
  // at once.
  EXPECT_EQ(play.contains("waitedFrames"), false) << "the scene's fade-in was over during the consent tap";
  game.Ask("run 3");
  EXPECT_EQ(game.Ask("state")["state"], "Start");
  Json home = game.Ask("ui playButton");
  // Accepts a button that can't be found as well as one that is there but hidden.
  EXPECT_TRUE(home["ok"] == false || home["visible"] == false) << "the home screen made way for the match";

  Json end = game.Ask("pilot 120");
  // Either result will do here; the mission check near the end depends on which one it was.
  ASSERT_TRUE(end["state"] == "Won" || end["state"] == "Over") << end.dump();
  game.Ask("run 7");  // the end screen's sequence
  Json retry = game.Ask("ui retryRect");
  EXPECT_EQ(retry["visible"], true) << retry.dump();
  EXPECT_EQ(retry["interactable"], true);
  // Kept to compare with the balance after the scene has been reloaded.
  int coins = game.Ask("state")["coins"].get<int>();
  EXPECT_GT(coins, 500) << "the match paid its reward";

  EXPECT_EQ(game.Ask("click retryRect")["reachable"], true);
  // Tapped again at once: the tap waits out the wipe, the reload and the new scene's fade-in,
  // as a player's finger would, and lands on the next match's play button.
  Json again = game.Ask("click playButton");
  ASSERT_EQ(again["ok"], true) << again.dump();
  EXPECT_EQ(again["reachable"], true);
  // The two waits make 0.9 s, which would be 54 frames at 60 a second; 40 leaves some slack.
  EXPECT_GT(again["waitedFrames"].get<int>(), 40) << "0.55 s to the reload, then 0.35 s of fade-in";
  Json next = game.Ask("state");
  EXPECT_EQ(next["state"], "Tutorial") << "the new match scene's play button took the tap";
  // A win moves on from mission 1 to 2, and a loss repeats mission 1.
  EXPECT_EQ(next["mission"], end["state"] == "Won" ? 2 : 1);
  EXPECT_EQ(next["coins"], coins) << "the reward was saved";
  Json asked = game.Ask("ui acceptButton");
  EXPECT_TRUE(asked["ok"] == false || asked["visible"] == false) << "consent is asked only until answered";
  game.Ask("quit");
  EXPECT_EQ(game.Process().Wait(std::chrono::seconds(20)), 0);
}

TEST(AutomationSession, AChangeTheDiskCannotTakeIsAnsweredAsNotSavedAndKeptForTheSession) {
  TempFolder data;
  {
    // Optional, so that the game can be launched inside the limit's scope below and still be used
    // after that scope ends.
    std::optional<AutomatedGame> started;
    {
      // The game inherits a file size limit that its store's files reach soon: a full disk.
      FileSizeLimit full(192 * 1024);
      // Must run while the limit object exists, since a child process takes over its limits at
      // launch.
      started.emplace(data.Path(), "full.log");
    }
    AutomatedGame& game = *started;
    ASSERT_EQ(game.Ask("state")["ok"], true);
    // The value alone is 256 KiB against a limit of 192 KiB, so it cannot fit whatever else the
    // store holds.
    Json refused = game.Ask("setpref Name " + std::string(256 * 1024, 'n'));
    EXPECT_EQ(refused["ok"], false) << "a failed write is not reported as success";
    EXPECT_NE(refused["error"].get<std::string>().find("could not be saved"), std::string::npos)
        << refused.dump().substr(0, 200);
    // Checks the full length, so a value cut off at the limit would fail.
    EXPECT_EQ(game.Ask("pref Name")["value"].get<std::string>().size(), 256u * 1024)
        << "kept for the session";
    // Also shows that the refused name does not block later writes.
    EXPECT_EQ(game.Ask("setpref Coins 7")["ok"], true) << "a small change still fits";
    game.Ask("quit");
    EXPECT_EQ(game.Process().Wait(), 0);
  }
  // Launched without the limit on the same folder, so it shows what really reached the disk: the
  // coins did, and the name reads as null.
  AutomatedGame game(data.Path(), "after.log");
  EXPECT_EQ(game.Ask("pref Coins")["value"], 7);
  EXPECT_EQ(game.Ask("pref Name")["value"], nullptr);
  game.Ask("quit");
}

}  // namespace
}  // namespace sf::test
