// Driving the game through the console: frames and game time, a frozen game
// that cannot hang a run, where the match stands, the game manager's
// operations, reloads and focus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/match/GameManager.h"
#include "tests/support/ConsoleHarness.h"

namespace sf::test {
namespace {

using Json = ConsoleHarness::Json;
// The console runs fixed frames of this length, so frame counts and times can be converted into
// each other: 12 frames are 0.2 s.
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
  // At 60 frames per second 1.5 s is 90 frames; one frame either way is allowed because summed
  // frame lengths need not land exactly on 1.5.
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
  // A run of 2 s is 120 frames when time flows; the upper limit is four times that and five frames
  // of slack, 485 in all. Without a limit, a run that waits for game time to advance would never
  // return.
  EXPECT_GT(answer["frames"].get<int>(), 0);
  EXPECT_LE(answer["frames"].get<int>(), 4 * 120 + 5)
      << "a frozen run stops after a bounded number of frames";
  // Two frames of game time: the scene's first and the one stepped before the pause.
  EXPECT_NEAR(answer["time"].get<double>(), 2 * kFrame, 1e-9) << "game time stood still";
  EXPECT_GT(answer["realtime"].get<double>(), 2.0);
}

TEST_F(ConsoleGame, PilotWhileTheGameIsFrozenEndsAndSaysSo) {
  console.Send("step");
  console.Send("gm pause");
  Json answer = console.Send("pilot 2");
  EXPECT_EQ(answer["frozen"], true);
  EXPECT_LE(answer["frames"].get<int>(), 4 * 120 + 5) << "bounded as run is";
}

struct Resumed {
  const char* name;
  std::vector<std::string> before;  // where the game stands when it is paused
  const char* command;              // run or pilot, over a span longer than the resume countdown
};

// ConsoleGame already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would add a second Test base.
class ResumeAfterPause : public ConsoleGame, public ::testing::WithParamInterface<Resumed> {};

TEST_P(ResumeAfterPause, GameTimeRunsAgainAndTheCommandsSaySo) {
  for (const std::string& line : GetParam().before) ASSERT_EQ(console.Send(line)["ok"], true) << line;
  console.Send("gm pause");
  EXPECT_EQ(console.Send(GetParam().command)["frozen"], true);
  Json resumed = console.Send("gm resume");
  EXPECT_EQ(resumed["ok"], true) << resumed.dump();
  // The resume takes effect through a countdown, so the span asked for has to outlast it for
  // frozen to be false.
  Json answer = console.Send(GetParam().command);
  EXPECT_EQ(answer["frozen"], false) << answer.dump();
  EXPECT_EQ(console.Send("state")["timeScale"], 1.0);
}

INSTANTIATE_TEST_SUITE_P(Console, ResumeAfterPause,
                         ::testing::Values(Resumed{"HomeScreenRun", {"step"}, "run 4"},
                                           Resumed{"MatchRun", {"gm play", "run 2.5"}, "run 4"},
                                           Resumed{"MatchPilot", {"gm play", "run 2.5"}, "pilot 4"}),
                         [](const ::testing::TestParamInfo<Resumed>& param) { return param.param.name; });

TEST_F(ConsoleGame, StateReportsTheMatchAndTheSavedProgress) {
  Json fresh = console.Send("state");
  EXPECT_EQ(fresh["scene"], "Game");
  EXPECT_EQ(fresh["state"], "Idle");
  EXPECT_EQ(fresh["mission"], 1);
  EXPECT_EQ(fresh["coins"], 500);
  EXPECT_EQ(fresh["winStreak"], 0);
  EXPECT_EQ(fresh["loseStreak"], 0);

  // No step or reload is sent between these writes and the next state, so state must answer from
  // the saved values at that moment.
  console.Send("setpref Coins 42");
  console.Send("setpref MissionId 6");
  Json changed = console.Send("state");
  EXPECT_EQ(changed["coins"], 42);
  EXPECT_EQ(changed["mission"], 6);
}

TEST_F(ConsoleGame, GameManagerOperationsPlayAMatch) {
  console.Send("step");
  EXPECT_EQ(console.Send("gm play")["state"], "Tutorial") << "as the play button: the ready sequence";
  EXPECT_EQ(console.Send("gm play")["state"], "Tutorial") << "a second press changes nothing";
  // The match starts only after the ready sequence, which these 2.5 s outlast; right after the
  // play command the state is still Tutorial.
  console.Send("run 2.5");
  Json started = console.Send("state");
  EXPECT_EQ(started["state"], "Start");
  EXPECT_GT(started["bots"].get<int>(), 0);
  EXPECT_EQ(started["inPlay"], started["bots"].get<int>() + 1) << "every bot came in, and the player";
  EXPECT_EQ(console.Send("gm gameover")["state"], "Over");
  Json after = console.Send("state");
  EXPECT_EQ(after["loseStreak"], 1);
  // One finished match adds one entry, and a loss is written as the text 0.
  EXPECT_EQ(console.Send("pref Wins")["value"], R"(["0"])");
  EXPECT_EQ(console.Send("gm gamewon")["state"], "Over") << "a lost match cannot be won";
}

TEST_F(ConsoleGame, ReloadStartsTheSceneAgain) {
  console.Send("step");
  console.Send("gm play");
  console.Send("run 2.5");
  // Only the id is kept, since the reload replaces the manager and a pointer to the old one must
  // not be used afterwards.
  ObjectId before = GameManager::Instance()->Id();
  Json answer = console.Send("reload");
  EXPECT_EQ(answer["ok"], true);
  EXPECT_EQ(answer["scene"], "Game");
  ASSERT_NE(GameManager::Instance(), nullptr);
  EXPECT_NE(GameManager::Instance()->Id(), before);
  EXPECT_EQ(console.Send("state")["state"], "Idle");
  EXPECT_EQ(console.Send("pref SessionCount")["value"], 3) << "two scene starts counted";
}

struct Freeze {
  const char* name;
  std::vector<const char*> freezeThenLeave;  ///< commands that freeze the game, then ask for the next scene
};

// googletest finds this by argument-dependent lookup and prints the name on failure; without it
// the struct would be shown as raw bytes.
void PrintTo(const Freeze& f, std::ostream* out) { *out << f.name; }

class FrozenScene : public ::testing::TestWithParam<Freeze> {
 protected:
  ConsoleHarness console;
};

TEST_P(FrozenScene, TheNextSceneStartsWithTimeRunning) {
  console.Send("step");
  const ObjectId before = GameManager::Instance()->Id();
  for (const char* command : GetParam().freezeThenLeave) {
    Json answer = console.Send(command);
    ASSERT_EQ(answer["ok"], true) << command << ": " << answer.dump();
  }
  // A retry plays the scene's exit first, in game time: it must not wait on a frozen clock.
  console.Send("run 3");
  ASSERT_NE(GameManager::Instance(), nullptr);
  // A new id proves that the scene was replaced; time running again in the old scene would satisfy
  // the timeScale check as well.
  EXPECT_NE(GameManager::Instance()->Id(), before) << "the next scene came";
  Json state = console.Send("state");
  EXPECT_EQ(state["timeScale"], 1.0);
  EXPECT_EQ(state["state"], "Idle");
  // A time scale of 1 alone is not taken as proof: the match must also get from play to Start
  // within 2.5 s of game time.
  console.Send("gm play");
  EXPECT_EQ(console.Send("run 2.5")["frozen"], false);
  EXPECT_EQ(console.Send("state")["state"], "Start") << "play can be pressed and the match starts";
}

// The cases differ in what freezes the game and how the scene is left: a pause with an immediate
// reload, a pause with a retry that has an exit to play, and a revive whose freeze comes without
// any pause command.
INSTANTIATE_TEST_SUITE_P(Console, FrozenScene,
                         ::testing::Values(Freeze{"PauseThenReload", {"gm pause", "reload"}},
                                           Freeze{"PauseThenRetry", {"gm pause", "gm retry"}},
                                           // The revive's settle delay has frozen the world; its real-time
                                           // resume dies with the scene the reload replaces.
                                           Freeze{"ReviveSettleThenReload",
                                                  {"run 3", "gm play", "run 2.5", "gm gameover", "gm revive",
                                                   "step", "ads watch", "run 0.5", "reload"}}),
                         [](const ::testing::TestParamInfo<Freeze>& param) { return param.param.name; });

TEST_F(ConsoleGame, FocusFreezesAMatchAndItsReturnResumesIt) {
  console.Send("step");
  console.Send("gm play");
  console.Send("run 2.5");
  EXPECT_EQ(console.Send("focus off")["focus"], false);
  EXPECT_EQ(console.Send("state")["timeScale"], 0.0);
  EXPECT_EQ(console.Send("focus on")["focus"], true);
  // At 60 frames per second this is 3 s and one frame, enough for the resume countdown to end.
  // Frames are stepped rather than run, so the count does not depend on game time, which is
  // stopped meanwhile.
  console.Send("step 181");
  EXPECT_EQ(console.Send("state")["timeScale"], 1.0);
}

TEST_F(ConsoleGame, QuitEndsTheSession) {
  EXPECT_EQ(console.Send("quit")["ok"], true);
  EXPECT_TRUE(console.GetApp().QuitRequested());
  EXPECT_TRUE(console.Console().StopRequested());
  // The step is still answered after quit, with a count of zero rather than the 5 asked for.
  EXPECT_EQ(console.Send("step 5")["frames"], 0) << "a quitting game runs no more frames";
}

}  // namespace
}  // namespace sf::test
