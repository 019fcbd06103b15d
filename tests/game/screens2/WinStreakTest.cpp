// The win-streak displays: the count from 0 to the streak and its timing (in
// half a second at every frame timing), the bars of both displays filling to
// current / best, and what a refresh shows.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "tests/game/screens2/ScreensScene.h"
#include "tests/support/CaseName.h"
#include "tests/support/FrameTimings.h"

namespace sf::test {
namespace {

// Boots the scene with a saved streak and best, starts the displays' animations and checks what
// labels and bars read as game time passes. The fixture writes both preferences ahead of Boot, and
// WatchCount steps frame by frame to record each change of the banner's text. The parameterised
// suites run one body over tables of streaks, frame timings and fills; the plain tests cover a
// refresh, a negative saved streak and a paused clock. This constant, one frame at 60 a second, is
// the lateness allowed to a counted value.
constexpr double kFrame = 1.0 / 60.0;

class Streaks : public ScreensScene {
 protected:
  void BootWith(int streak, int best) {
    Store().SetInt(K::Prefs::WinStreak, streak);
    Store().SetInt(K::Prefs::HighestWinStreak, best);
    Boot();
  }
  WinStreak& Banner() { return streaks->banner; }
  WinStreak& Stats() { return streaks->stats; }
  float BannerFill() { return Banner().winStreakImage->fillAmount; }
  Slider& StatsBar() { return *Stats().winStreakSlider; }

  /// The values the banner's count shows, with the game time each appeared at, over `seconds`.
  std::vector<std::pair<std::string, double>> WatchCount(double seconds) {
    // Starts with the text already on screen, so seen.back() below is valid and entry 0 is the
    // starting value, not a change.
    std::vector<std::pair<std::string, double>> seen{{TextOf("winStreakText"), Now()}};
    for (double end = Now() + seconds; Now() < end;) {
      Step();
      // Compares once per frame, so a value that came and went between two frames would be missing
      // from the list.
      if (std::string text = TextOf("winStreakText"); text != seen.back().first)
        seen.emplace_back(text, Now());
    }
    return seen;
  }
};

struct CountCase {
  const char* name;
  int streak;
  std::vector<std::string> shown;
  // Half a second divided by the streak: 0.5 / 4 = 0.125 for four wins. With a streak of 0 nothing
  // follows the first value, so the step goes unused.
  double step;  // seconds between two values
};

// Streaks is a gtest Test already, so the parameter comes through WithParamInterface;
// TestWithParam would add a second Test base.
class StreakCounts : public Streaks, public ::testing::WithParamInterface<CountCase> {};

TEST_P(StreakCounts, TheNumberStepsThroughEveryValueUpToTheStreakInHalfASecond) {
  const CountCase& c = GetParam();
  BootWith(c.streak, c.streak);
  // Taken just before Animate, so the difference is what Animate itself schedules.
  size_t routinesBefore = GetWorld().Routines().RoutineCount();
  const double start = Now();
  Banner().Animate();
  EXPECT_EQ(GetWorld().Routines().RoutineCount(), routinesBefore + (c.streak > 0 ? 1 : 0))
      << "a streak of 0 schedules no step";
  // Watches for twice the length of the count, so a value past the streak would be recorded and
  // fail the comparison.
  auto seen = WatchCount(1.0);
  std::vector<std::string> shown;
  for (auto& s : seen) shown.push_back(s.first);
  EXPECT_EQ(shown, c.shown);
  // Value i is due i steps after the start of the count, and shows on the first frame after that.
  for (size_t i = 1; i < seen.size(); ++i) {
    // For four wins, value 3 is due 0.375 s after the start and must show by about 0.392 s, one
    // frame later.
    double due = start + static_cast<double>(i) * c.step;
    EXPECT_GE(seen[i].second, due - 1e-6) << seen[i].first;
    EXPECT_LE(seen[i].second, due + kFrame + 1e-6) << seen[i].first;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, StreakCounts,
                         ::testing::Values(CountCase{"NoStreak", 0, {"WIN STREAK: 0"}, 0},
                                           CountCase{"OneWin", 1, {"WIN STREAK: 0", "WIN STREAK: 1"}, 0.5},
                                           CountCase{"FourWins",
                                                     4,
                                                     {"WIN STREAK: 0", "WIN STREAK: 1", "WIN STREAK: 2",
                                                      "WIN STREAK: 3", "WIN STREAK: 4"},
                                                     0.125}),
                         CaseName());

class StreakCountsAtFrameRates : public Streaks, public ::testing::WithParamInterface<FrameTimes> {};

TEST_P(StreakCountsAtFrameRates, ALongStreakIsCountedInHalfASecond) {
  constexpr int kStreak = 20;  // a value every 1/40 s: several to a frame at most rates
  constexpr double kCountStep = WinStreak::kCountSeconds / kStreak;
  BootWith(kStreak, kStreak);
  FrameFeed frames(GetParam());
  const double start = Now();
  Banner().Animate();
  int shown = 0;
  // The 2 second limit ends the loop if the count stalls, and the check of the final value then
  // fails instead of the test hanging.
  while (shown < kStreak && Now() - start < 2) {
    frames.Step(*app);
    std::string text = TextOf("winStreakText");
    // The number follows the last space: "WIN STREAK: 12" gives 12. Several values can pass within
    // one frame, so the loop checks order and earliest time, not every value.
    int value = std::stoi(text.substr(text.rfind(' ') + 1));
    EXPECT_GE(value, shown) << "the count never goes back";
    EXPECT_GE(Now() - start, kCountStep * value - 1e-6) << value << " shows no sooner than its time";
    shown = value;
  }
  EXPECT_EQ(shown, kStreak);
  // The last value may have to wait for the next frame, so the longest frame of the timing is
  // added to the half second.
  EXPECT_LE(Now() - start, WinStreak::kCountSeconds + GetParam().Longest() + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(FrameTimings, StreakCountsAtFrameRates, ::testing::ValuesIn(PlayerFrameTimes()),
                         CaseName());

struct FillCase {
  const char* what;
  int streak, best;
  // The streak divided by the best, 2 / 5 = 0.4. With no best at all the share is 0, so 0 / 0 must
  // not reach the bar.
  float share;
};

class StreakBars : public Streaks, public ::testing::WithParamInterface<FillCase> {};

TEST_P(StreakBars, BothDisplaysFillTheirBarsToTheShareOfTheBestIn1_5Seconds) {
  const FillCase& c = GetParam();
  BootWith(c.streak, c.best);
  Banner().Animate();
  Stats().Animate();
  EXPECT_EQ(BannerFill(), 0);
  // The slider's range ends at the best, while the banner's fillAmount is already a share; that is
  // why the slider is compared below through NormalizedValue.
  EXPECT_EQ(StatsBar().maxValue, static_cast<float>(c.best));
  EXPECT_EQ(StatsBar().Value(), 0);
  RunFor(0.1);
  // A share of 0 has no halfway position to catch, so those cases check only the start and the
  // end.
  if (c.share > 0) {
    EXPECT_GT(BannerFill(), 0) << c.what;
    EXPECT_LT(BannerFill(), c.share) << c.what << ": still filling";
  }
  // Brings the total to 1.55 s, just past the 1.5 s fill.
  RunFor(1.45);
  EXPECT_FLOAT_EQ(BannerFill(), c.share) << c.what;
  EXPECT_FLOAT_EQ(StatsBar().NormalizedValue(), c.share) << c.what;
  EXPECT_EQ(TextOf("highestWinStreakText"), "BEST: " + std::to_string(c.best));
  EXPECT_EQ(TextOf("statsHighestWinStreakText"), "BEST STREAK: " + std::to_string(c.best));
  EXPECT_EQ(TextOf("statsWinStreakText"), "CURRENT STREAK: " + std::to_string(c.streak));
}

INSTANTIATE_TEST_SUITE_P(Cases, StreakBars,
                         ::testing::Values(FillCase{"a first win", 1, 1, 1.0f},
                                           FillCase{"two of five", 2, 5, 0.4f},
                                           FillCase{"a player who never won", 0, 0, 0.0f},
                                           FillCase{"a streak lost", 0, 3, 0.0f}),
                         CaseWhat());

TEST_F(Streaks, ARefreshPutsTheDisplayBackAtTheStartWithTheSavedValues) {
  BootWith(2, 4);
  Stats().Animate();
  // Long enough for count and bar to finish, so the zeros checked later can come only from the
  // refresh.
  RunFor(2);
  ASSERT_EQ(TextOf("statsWinStreakText"), "CURRENT STREAK: 2");
  Store().SetInt(K::Prefs::WinStreak, 3);
  Store().SetInt(K::Prefs::HighestWinStreak, 6);
  Node& panel = Stats().GetNode();
  // No frame runs between here and the checks, so the display has to refresh within SetActive
  // itself. The count reads 0 although 3 is saved, because Animate has not been called again,
  // while the best shows at once.
  panel.SetActive(false);
  panel.SetActive(true);  // the statistics panel opens again
  EXPECT_EQ(TextOf("statsWinStreakText"), "CURRENT STREAK: 0");
  EXPECT_EQ(TextOf("statsHighestWinStreakText"), "BEST STREAK: 6");
  EXPECT_EQ(StatsBar().Value(), 0);
  EXPECT_EQ(StatsBar().maxValue, 6);
}

TEST_F(Streaks, ADamagedSavedStreakIsShownAsZero) {
  // Opened before Boot, so a warning logged while the scene loads is caught too.
  LogCapture log;
  BootWith(-3, 5);
  Banner().Animate();
  RunFor(1);
  EXPECT_EQ(TextOf("winStreakText"), "WIN STREAK: 0");
  EXPECT_EQ(BannerFill(), 0);
  EXPECT_TRUE(log.Contains("Saved \"WinStreak\" is -3"));
}

TEST_F(Streaks, TheCountWaitsWhileTheGameIsPaused) {
  BootWith(4, 4);
  Banner().Animate();
  GetWorld().GetClock().SetTimeScale(0);
  // Steps a number of frames rather than a span of game time, which stands still at a time scale
  // of 0.
  Step(60);
  EXPECT_EQ(TextOf("winStreakText"), "WIN STREAK: 0");
  EXPECT_EQ(BannerFill(), 0);
  GetWorld().GetClock().SetTimeScale(1);
  // Covers the whole 1.5 s fill from its beginning, as none of it ran during the pause.
  RunFor(1.6);
  EXPECT_EQ(TextOf("winStreakText"), "WIN STREAK: 4");
  EXPECT_FLOAT_EQ(BannerFill(), 1);
}

}  // namespace
}  // namespace sf::test
