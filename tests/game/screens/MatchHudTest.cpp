// Around play: the READY?/GO banner after the play button (and the lobby
// panel it shows), the match layout that puts the banner away, the kill
// counter, and the pause countdown after focus comes back: 2, 1, 0 in real
// time while the game stands still, started over at 2 when focus comes back
// again during it, and ending as play resumes at every frame timing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/tween/TweenManager.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/FrameTimings.h"

namespace sf::test {
namespace {

// Drives the game through ScreensFixture and reads the banner, kill counter and countdown back
// from the live UI. The countdown tests share one path: LoseFocusAndComeBack starts the count,
// WatchCountdown records one entry per frame, and Runs and Count reduce that record to the order
// of the digits and how long they stayed. The parameterized test feeds its own frame times instead
// and notes when a digit first appears. Game time stands still during the countdown, so its
// lengths are measured in real time.
class MatchHud : public ScreensFixture {
 protected:
  /// The countdown's digit frame by frame for `seconds` of real time ("" while it is hidden).
  std::vector<std::string> WatchCountdown(double seconds) {
    std::vector<std::string> seen;
    // Assumes 60 frames a second. Adding 0.5 rounds to the nearest frame, so 3.3 s gives 198
    // frames even if the product comes out slightly below that.
    int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) {
      game.Step();
      // A hidden timer is recorded as empty whatever text it still holds, so the end of the
      // countdown appears as a run of its own.
      seen.push_back(Shown("timerRect") ? Text("timerText") : "");
    }
    return seen;
  }
  /// The distinct runs of a sequence: {2,2,1,1,""} -> {2,1,""}.
  static std::vector<std::string> Runs(const std::vector<std::string>& seen) {
    std::vector<std::string> runs;
    for (const auto& s : seen)
      if (runs.empty() || runs.back() != s) runs.push_back(s);
    return runs;
  }
  static int Count(const std::vector<std::string>& seen, const std::string& value) {
    return static_cast<int>(std::count(seen.begin(), seen.end(), value));
  }
  // The frame in between lets the game run once without focus. No frame follows the return, so
  // callers look at the state focus leaves behind before the countdown has advanced.
  void LoseFocusAndComeBack() {
    game.GetApp().SetFocus(false);
    game.Step();
    game.GetApp().SetFocus(true);
  }
};

TEST_F(MatchHud, PlayShowsTheLobbyThenReadyAtHalfASecondAndGoAtOneAndAHalf) {
  Boot();
  Node& lobby = game.GetWorld().CreateNode("lobby");
  lobby.SetActive(false);
  Ui().connectionPanelO = &lobby;
  Tap("playButton");  // the click lands two frames before Tap returns
  EXPECT_EQ(GameManager::GetGameState(), GameState::Tutorial);
  EXPECT_TRUE(lobby.ActiveSelf()) << "the lobby runs while the banner plays";
  EXPECT_EQ(At("readyGoRect"), (Vec2{0, 0}));
  // The waits add up to 0.4, 0.6, 1.4 and 1.6 s, which puts a check on either side of the changes
  // at 0.5 and 1.5 s. The two frames spent inside Tap are far shorter than those margins.
  game.RunFor(0.4);
  EXPECT_EQ(Text("readyGoText"), "");
  game.RunFor(0.2);
  EXPECT_EQ(Text("readyGoText"), "READY?");
  game.RunFor(0.8);
  EXPECT_EQ(Text("readyGoText"), "READY?");
  game.RunFor(0.2);
  EXPECT_EQ(Text("readyGoText"), "GO");
  EXPECT_FALSE(lobby.ActiveSelf()) << "the lobby is gone by GO, off the top of the arena";
  EXPECT_EQ(GameManager::GetGameState(), GameState::Tutorial);
  game.RunFor(0.7);
  EXPECT_EQ(GameManager::GetGameState(), GameState::Start) << "play begins 2.3 s after the press";
  game.RunFor(0.2);
  EXPECT_EQ(At("readyGoRect"), (Vec2{0, -1200})) << "the banner shrank away";
}

TEST_F(MatchHud, ASecondTapOnPlayAsItSlidesAwayStartsNothingMore) {
  Boot();
  Tap("playButton");
  Tap("playButton");
  game.RunFor(0.4);
  EXPECT_FALSE(Exists("playButton"));
  // Taken once the button is gone and compared with the bots alive at the start of play: a second
  // start would leave more of them in the world, and a second level_started event.
  int bots = PlayersSpawner::GetNumEnemies();
  game.RunFor(2.0);
  ASSERT_EQ(GameManager::GetGameState(), GameState::Start);
  EXPECT_EQ(static_cast<int>(game.GetWorld().FindBehaviours<EnemyScript>().size()), bots)
      << "one set of bots";
  EXPECT_EQ(Events(), (std::vector<std::string>{K::Analytics::level_started}));
}

TEST_F(MatchHud, TheBannerPopsUpToOneAndAHalfAndSettlesAtOne) {
  Boot();
  Tap("playButton");
  // READY? appears at 0.5 s, so this looks a moment into its pop, while the scale is still above
  // 1. By 0.75 s it must rest at exactly 1.
  game.RunFor(0.55);
  float grown = Look("readyGoRect").scale.x;
  EXPECT_GT(grown, 1.0f);
  game.RunFor(0.2);
  EXPECT_EQ(Look("readyGoRect").scale, (Vec2{1, 1}));
}

TEST_F(MatchHud, TheKillCounterShowsTheRunningCount) {
  Boot();
  PlayToStart();
  GameManager::Kills(3);
  EXPECT_EQ(Text("killsText"), "3");
  EXPECT_EQ(Ui().kills, 3);
  game.RunFor(0.5);
  EXPECT_TRUE(Look("killsText").onScreen) << "the counter slid in with play";
}

TEST_F(MatchHud, FocusComingBackCountsTwoOneZeroInRealTimeWhileTheGameStandsStill) {
  Boot();
  PlayToStart();
  LoseFocusAndComeBack();
  EXPECT_EQ(game.GetWorld().GetClock().TimeScale(), 0.0f);
  // Three digits of 60 frames take 180 of the 198 frames, which leaves about 18 with the timer
  // hidden to show that it has ended.
  auto seen = WatchCountdown(3.3);
  EXPECT_EQ(Runs(seen), (std::vector<std::string>{"2", "1", "0", ""}));
  EXPECT_NEAR(Count(seen, "2"), 60, 2);
  EXPECT_NEAR(Count(seen, "1"), 60, 2);
  EXPECT_NEAR(Count(seen, "0"), 60, 2);
  EXPECT_EQ(game.GetWorld().GetClock().TimeScale(), 1.0f) << "play resumed with the countdown's end";
  EXPECT_FALSE(game.GetApp().Tweens().DefaultIgnoreTimeScale()) << "new tweens run in game time again";
}

TEST_F(MatchHud, FocusComingBackAgainDuringTheCountdownStartsItOverAtTwo) {
  Boot();
  PlayToStart();
  LoseFocusAndComeBack();
  // Long enough to be halfway through the 1: about 60 frames of 2, then 30 of 1. A countdown that
  // merely carried on would show no 2 in the second recording.
  auto first = WatchCountdown(1.5);
  LoseFocusAndComeBack();
  auto second = WatchCountdown(3.3);
  EXPECT_EQ(Runs(first), (std::vector<std::string>{"2", "1"}));
  EXPECT_EQ(Runs(second), (std::vector<std::string>{"2", "1", "0", ""}));
  EXPECT_NEAR(Count(second, "2"), 60, 2) << "a whole second of 2 again";
}

class MatchHudAtFrameRates : public MatchHud, public ::testing::WithParamInterface<FrameTimes> {};

TEST_P(MatchHudAtFrameRates, TheFocusCountdownKeepsItsSecondsAndEndsAsPlayResumes) {
  Boot();
  PlayToStart();
  LoseFocusAndComeBack();
  FrameFeed frames(GetParam());
  Clock& clock = game.GetWorld().GetClock();
  // Unscaled time, because the scaled clock does not move while the time scale is 0.
  const double backAt = clock.UnscaledTime();
  std::map<std::string, double> firstSeen;  // digit -> real seconds after focus came back
  // The 5 s limit ends the loop if play never resumes, so the test fails on the time scale below
  // instead of hanging.
  while (clock.TimeScale() == 0 && clock.UnscaledTime() - backAt < 5) {
    frames.Step(game.GetApp());
    // emplace does nothing when the key is already there, so the map keeps the first time a digit
    // was seen.
    firstSeen.emplace(Shown("timerRect") ? Text("timerText") : "", clock.UnscaledTime() - backAt);
  }
  EXPECT_EQ(clock.TimeScale(), 1.0f) << "play resumed";
  EXPECT_FALSE(Shown("timerRect")) << "the countdown ends in the frame play resumes";
  EXPECT_FALSE(game.GetApp().Tweens().DefaultIgnoreTimeScale()) << "and new tweens run in game time again";
  for (int digit : {1, 0}) {
    SCOPED_TRACE(digit);
    // Must come before the lookups: operator[] would add a missing digit with time 0 and hide that
    // it was never shown.
    ASSERT_TRUE(firstSeen.count(std::to_string(digit)));
    // The 2 is up from the start, so 1 is due after 1 s and 0 after 2 s. A digit may be late by up
    // to the longest frame, as it can change only when a frame runs: with frames of at most 0.05
    // s, 0 must appear between 2 and 2.05 s.
    double due = 2 - digit;
    EXPECT_GE(firstSeen[std::to_string(digit)], due - 1e-6);
    EXPECT_LE(firstSeen[std::to_string(digit)], due + GetParam().Longest() + 1e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(FrameTimings, MatchHudAtFrameRates, ::testing::ValuesIn(PlayerFrameTimes()),
                         CaseName());

}  // namespace
}  // namespace sf::test
