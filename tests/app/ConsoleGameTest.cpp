// Driving the game through the console: frames and game time, a frozen game
// that cannot hang a run, where the match stands, the game manager's
// operations, reloads and focus.
#include <gtest/gtest.h>

#include <string>

#include "game/match/GameManager.h"
#include "tests/support/ConsoleHarness.h"

namespace sf::test {
namespace {

using Json = ConsoleHarness::Json;
constexpr double kFrame = 1.0 / 60.0;

class ConsoleGame : public ::testing::Test {
 protected:
  ConsoleHarness console;
};

TEST_F(ConsoleGame, StepRunsTheFramesAskedFor) {
  Json one = console.Send("step");
  EXPECT_EQ(one["frames"], 1);
  EXPECT_EQ(one["frame"], 2) << "the scene's first frame ran before the first command";
  Json ten = console.Send("step 10");
  EXPECT_EQ(ten["frames"], 10);
  EXPECT_EQ(ten["frame"], 12);
  EXPECT_NEAR(ten["realtime"].get<double>(), 12 * kFrame, 1e-9);
  Json none = console.Send("step 0");
  EXPECT_EQ(none["frames"], 0);
  EXPECT_EQ(none["frame"], 12);
}

TEST_F(ConsoleGame, RunAdvancesGameTime) {
  Json answer = console.Send("run 1.5");
  EXPECT_EQ(answer["frozen"], false);
  EXPECT_NEAR(answer["frames"].get<int>(), 90, 1);
  EXPECT_NEAR(answer["time"].get<double>(), 1.5, kFrame);
  EXPECT_EQ(answer["timeScale"], 1.0);
  EXPECT_EQ(console.Send("run 0")["frames"], 0);
}

TEST_F(ConsoleGame, RunWhileTheGameIsFrozenEndsAndSaysSo) {
  console.Send("step");
  ASSERT_EQ(console.Send("gm pause")["ok"], true);
  Json answer = console.Send("run 2");
  EXPECT_EQ(answer["ok"], true);
  EXPECT_EQ(answer["frozen"], true);
  EXPECT_EQ(answer["timeScale"], 0.0);
  EXPECT_GT(answer["frames"].get<int>(), 0);
  EXPECT_LE(answer["frames"].get<int>(), 4 * 120 + 5)
      << "a frozen run stops after a bounded number of frames";
  EXPECT_NEAR(answer["time"].get<double>(), 2 * kFrame, 1e-9) << "game time stood still";
  EXPECT_GT(answer["realtime"].get<double>(), 2.0);
}

TEST_F(ConsoleGame, StateReportsTheMatchAndTheSavedProgress) {
  Json fresh = console.Send("state");
  EXPECT_EQ(fresh["scene"], "Game");
  EXPECT_EQ(fresh["state"], "Idle");
  EXPECT_EQ(fresh["mission"], 1);
  EXPECT_EQ(fresh["coins"], 500);
  EXPECT_EQ(fresh["winStreak"], 0);
  EXPECT_EQ(fresh["loseStreak"], 0);

  console.Send("setpref Coins 42");
  console.Send("setpref MissionId 6");
  Json changed = console.Send("state");
  EXPECT_EQ(changed["coins"], 42);
  EXPECT_EQ(changed["mission"], 6);
}

TEST_F(ConsoleGame, GameManagerOperationsPlayAMatch) {
  console.Send("step");
  EXPECT_EQ(console.Send("gm play")["state"], "Idle");
  console.Send("run 2.5");
  EXPECT_EQ(console.Send("state")["state"], "Start");
  EXPECT_EQ(console.Send("gm gameover")["state"], "Over");
  Json after = console.Send("state");
  EXPECT_EQ(after["loseStreak"], 1);
  EXPECT_EQ(console.Send("pref Wins")["value"], R"(["0"])");
  EXPECT_EQ(console.Send("gm gamewon")["state"], "Over") << "a lost match cannot be won";
}

TEST_F(ConsoleGame, ReloadStartsTheSceneAgain) {
  console.Send("step");
  console.Send("gm play");
  console.Send("run 2.5");
  ObjectId before = GameManager::Instance()->Id();
  Json answer = console.Send("reload");
  EXPECT_EQ(answer["ok"], true);
  EXPECT_EQ(answer["scene"], "Game");
  ASSERT_NE(GameManager::Instance(), nullptr);
  EXPECT_NE(GameManager::Instance()->Id(), before);
  EXPECT_EQ(console.Send("state")["state"], "Idle");
  EXPECT_EQ(console.Send("pref SessionCount")["value"], 3) << "two scene starts counted";
}

TEST_F(ConsoleGame, FocusFreezesAMatchAndItsReturnResumesIt) {
  console.Send("step");
  console.Send("gm play");
  console.Send("run 2.5");
  EXPECT_EQ(console.Send("focus off")["focus"], false);
  EXPECT_EQ(console.Send("state")["timeScale"], 0.0);
  EXPECT_EQ(console.Send("focus on")["focus"], true);
  console.Send("step 181");
  EXPECT_EQ(console.Send("state")["timeScale"], 1.0);
}

TEST_F(ConsoleGame, QuitEndsTheSession) {
  EXPECT_EQ(console.Send("quit")["ok"], true);
  EXPECT_TRUE(console.GetApp().QuitRequested());
  EXPECT_TRUE(console.Console().StopRequested());
  EXPECT_EQ(console.Send("step 5")["frames"], 0) << "a quitting game runs no more frames";
}

}  // namespace
}  // namespace sf::test
