// Freezing the game while the window is without focus: only a match being
// played freezes, a return of focus shows the countdown and resumes 3 s of
// real time later, and the revive countdown and the pause control play along.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/MatchFixture.h"

namespace sf::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class FocusPause : public MatchFixture {
 protected:
  void Focus(bool focus) { game.GetApp().SetFocus(focus); }
  long Countdowns() { return std::count(screens->calls.begin(), screens->calls.end(), "ShowTimer"); }
  double RealTime() { return GetClock().UnscaledTime(); }
  /// Steps until the game runs again; returns the real time that took.
  double RealTimeUntilResumed() {
    double from = RealTime();
    for (int i = 0; i < 1200 && TimeScale() == 0; ++i) game.Step();
    return RealTime() - from;
  }
};

TEST_F(FocusPause, IsIgnoredUntilTheSceneHasStarted) {
  game.Load();  // awake, not started
  Focus(false);
  EXPECT_FALSE(Gm().pause);
  EXPECT_EQ(TimeScale(), 1.0f);
  Focus(true);
}

class FocusOutsidePlay : public FocusPause, public ::testing::WithParamInterface<GameState> {};

TEST_P(FocusOutsidePlay, IsRecordedButNeitherFreezesNorCountsDown) {
  Boot();
  Gm().SetGameState(GetParam());
  Focus(false);
  EXPECT_TRUE(Gm().pause);
  EXPECT_EQ(TimeScale(), 1.0f);
  double before = GetClock().Time();
  game.RunRealtime(0.5);
  EXPECT_GT(GetClock().Time(), before + 0.4);

  Focus(true);
  EXPECT_FALSE(Gm().pause);
  EXPECT_EQ(Countdowns(), 0);
  game.RunRealtime(3.5);
  EXPECT_EQ(TimeScale(), 1.0f);
  EXPECT_EQ(GameManager::GetGameState(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Focus, FocusOutsidePlay,
                         ::testing::Values(GameState::Idle, GameState::Tutorial, GameState::Over,
                                           GameState::Won, GameState::Pause),
                         [](const auto& param) { return std::string(GameStateName(param.param)); });

TEST_F(FocusPause, DuringPlayFreezesAndResumesThreeSecondsAfterFocusReturns) {
  Boot();
  PlayToStart();
  Focus(false);
  EXPECT_TRUE(Gm().pause);
  EXPECT_EQ(TimeScale(), 0.0f);
  double frozenAt = GetClock().Time();
  game.RunRealtime(5);
  EXPECT_DOUBLE_EQ(GetClock().Time(), frozenAt);
  EXPECT_EQ(Countdowns(), 0);

  Focus(true);
  EXPECT_EQ(Countdowns(), 1);
  EXPECT_TRUE(Gm().pauseManager);
  EXPECT_NEAR(RealTimeUntilResumed(), 3.0, 1.5 * kFrame);
  EXPECT_FALSE(Gm().pauseManager);
  EXPECT_EQ(GameManager::GetGameState(), GameState::Start);
}

TEST_F(FocusPause, LostAgainDuringTheCountdownOnlyTheLastCountdownResumes) {
  Boot();
  PlayToStart();
  Focus(false);
  Focus(true);  // first countdown
  game.RunRealtime(1.0);
  Focus(false);  // stops the first countdown
  EXPECT_EQ(TimeScale(), 0.0f);
  game.RunRealtime(0.5);
  Focus(true);            // second countdown
  game.RunRealtime(1.6);  // past the first countdown's end
  EXPECT_EQ(TimeScale(), 0.0f) << "the stopped countdown must not resume the game";
  EXPECT_NEAR(RealTimeUntilResumed(), 3.0 - 1.6, 1.5 * kFrame);
  EXPECT_EQ(Countdowns(), 2);
  EXPECT_EQ(GameManager::GetGameState(), GameState::Start);
}

TEST_F(FocusPause, LostDuringTheReviveCountdownFreezesAtOnceWhenPlayResumes) {
  Boot();
  PlayToStart();
  GameManager::GameOver();
  Gm().Revive();
  ads->Finish(true);
  game.RunRealtime(1.0);
  Focus(false);
  EXPECT_EQ(Countdowns(), 0);

  for (int i = 0; i < 600 && GameManager::GetGameState() != GameState::Start; ++i) game.Step();
  ASSERT_EQ(GameManager::GetGameState(), GameState::Start);
  EXPECT_EQ(TimeScale(), 0.0f) << "frozen in the very frame play resumes";
  double frozenAt = GetClock().Time();
  game.RunRealtime(2.0);
  EXPECT_DOUBLE_EQ(GetClock().Time(), frozenAt);

  Focus(true);
  EXPECT_EQ(Countdowns(), 1);
  EXPECT_NEAR(RealTimeUntilResumed(), 3.0, 1.5 * kFrame);
}

TEST_F(FocusPause, PauseControlFreezesAndCancelsAResumeCountdown) {
  Boot();
  PlayToStart();
  Focus(false);
  Focus(true);
  Gm().Pause();
  EXPECT_EQ(TimeScale(), 0.0f);
  EXPECT_FALSE(Gm().pauseManager);
  game.RunRealtime(4.0);
  EXPECT_EQ(TimeScale(), 0.0f);
  EXPECT_EQ(GameManager::GetGameState(), GameState::Start) << "pausing leaves the state alone";

  // A return of focus during play brings the game back.
  Focus(false);
  Focus(true);
  EXPECT_NEAR(RealTimeUntilResumed(), 3.0, 1.5 * kFrame);
}

}  // namespace
}  // namespace sf::test
