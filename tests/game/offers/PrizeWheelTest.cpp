// The prize wheel as a player uses it: where each spin stops and what it
// pays, the x3 video, the spinner prize, every way of leaving the panel, the
// 12-hour lock across scene loads, the spin's time and stop at every frame
// rate, and the odds of every prize over many seeded spins.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/combat/SpinnerCollection.h"
#include "tests/game/offers/OffersFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/FrameTimings.h"

namespace sf::test {
namespace {

// Six seconds outlasts the longest spin, so a wheel still turning after it is a failure. The
// countdown test depends on the value too: 12:00:00 less these 6 s is its expected 11:59:54.
constexpr double kWholeSpin = 6;  // seconds: 31 slowing steps take 3.2

// The helpers drive the wheel through its buttons and read back the panel, the coins and the saved
// lock. The labels can change from one opening to the next, so a test calls Open first and sets
// its prizes after it.
class PrizeWheel : public OffersFixture {
 protected:
  // Throws where the scene has no wheel, which fails the test with a message instead of
  // dereferencing null.
  SpinForWin& Wheel() {
    auto* manager = SpinForWinManager::Instance();
    if (!manager || !manager->spinForWin) throw std::runtime_error("there is no prize wheel");
    return *manager->spinForWin;
  }
  SpinForWinManager& Manager() { return *SpinForWinManager::Instance(); }
  void Open() {
    Tap("spinForWinButton");
    game.RunFor(0.3);
    // A fatal assertion in a helper returns from the helper only, so the calling test still runs
    // on after a failure here.
    ASSERT_TRUE(Shown("spinForWin"));
  }
  /// Every segment holds `prize`, so whatever the spin the prize is known.
  void PrizeAll(const Prize& prize) {
    for (int i = 0; i < SpinForWin::kSegments; ++i) Wheel().ShowPrize(i, prize);
  }
  /// The close button, and the leave question grown to its full size.
  void AskToLeave() {
    // The same button acts by state: before a spin it closes the wheel, during one it does
    // nothing, and after a coin prize it brings up the leave question.
    Tap("cross");
    game.RunFor(0.3);
  }
  void SpinAndStop() {
    Tap("tapToSpinButton");
    game.RunFor(kWholeSpin);
    ASSERT_FALSE(Wheel().IsSpinning());
  }
  // Compared with kPanelShownY and kPanelHiddenY, this tells whether the prize panel has slid in.
  float PanelY() { return Wheel().collectPanelRect->anchoredPosition.y; }
  // A missing key reads as "0", the same text Unlock writes, so both mean that no lock is held.
  std::string SavedUnlock() { return Store().GetString(K::Prefs::SpinForWinTime, "0"); }
  /// The wheel is open again, as a later start of the scene would find it.
  void Unlock() {
    // The saved text changes first, because CheckTime is what makes the running manager take
    // notice of it without a scene load.
    Store().SetString(K::Prefs::SpinForWinTime, "0");
    Manager().CheckTime();
  }
  /// The segment label nearest the pointer on screen.
  int LabelUnderPointer() {
    // The pointer is at the top of the wheel, so the label with the greatest screen y wins. On a
    // tie the lower index stays, and a wheel with no labels gives -1.
    int best = -1;
    float bestY = -1e9f;
    for (size_t i = 0; i < Wheel().spinnerTexts.size(); ++i) {
      auto* rect = Wheel().spinnerTexts[i]->GetNode().GetBehaviour<RectTransform>();
      float y = rect->ScreenCenter().y;
      if (y > bestY) bestY = y, best = static_cast<int>(i);
    }
    return best;
  }
};

TEST_F(PrizeWheel, EveryStepCountStopsOnADifferentSegmentWithItsLabelUnderThePointer) {
  Boot();
  std::set<int> offsets;
  for (int steps = SpinForWin::kFewestSteps; steps <= SpinForWin::kMostSteps; ++steps) {
    // Names the step count in any failure below, since the same checks run for each count.
    SCOPED_TRACE(steps);
    Open();
    PrizeAll(Prize::OfCoins(100));
    int start = Wheel().RestingSegment();
    ASSERT_EQ(LabelUnderPointer(), start) << "label i rests under the pointer at resting angle i";
    // Only the segment predicted for this step count holds 200 while the rest hold 100, so a
    // payment of 200 shows that the wheel stopped where WinningSegment said.
    Wheel().ShowPrize(SpinForWin::WinningSegment(start, steps), Prize::OfCoins(200));
    int coins = Coins();
    // Sets the step count directly instead of tapping the spin button, so each count is covered
    // without depending on a random draw.
    Wheel().SpinSteps(steps);
    game.RunFor(kWholeSpin);
    int stop = Wheel().RestingSegment();
    EXPECT_EQ(LabelUnderPointer(), stop) << "the prize is the label the player sees under the pointer";
    EXPECT_EQ(Wheel().WonLabel(), "200 Coins");
    EXPECT_EQ(Coins(), coins + 200);
    // The remainder of a negative number is negative in C++, hence the added 8. From segment 2 to
    // segment 7: -5 % 8 is -5, plus 8 is 3, and the last remainder keeps it 3.
    offsets.insert(((start - stop) % 8 + 8) % 8);
    AskToLeave();
    Tap("closePopupButton");
    game.RunFor(0.5);
    ASSERT_FALSE(Shown("spinForWin"));
    // Clears the lock so that the next round's Open finds a usable button.
    Unlock();
  }
  EXPECT_EQ(offsets.size(), 8u) << "the eight step counts reach the eight segments";
}

TEST_F(PrizeWheel, TheTenThousandPrizePaysAtTheStopAndTheVideoAddsTwentyThousand) {
  Boot();
  int before = Coins();
  Open();
  PrizeAll(Prize::OfCoins(10000));
  SpinAndStop();
  EXPECT_EQ(Coins(), before + 10000);
  // The panel offers the tripled total, 3 x 10,000, written without a comma, while rewardPrize
  // below keeps the comma of the label.
  EXPECT_EQ(Text("wonPrizeText"), "Win <sprite=0> 30000 Coins");
  EXPECT_EQ(Wheel().rewardPrize, "10,000");
  EXPECT_FLOAT_EQ(PanelY(), SpinForWin::kPanelShownY);
  EXPECT_EQ(Text("addedCoinsAnim"), "<sprite=0> 10,000 Coins");

  Tap("multiplyButton");
  ASSERT_EQ(network.shows, 1);
  WatchVideo();
  // The stop has already paid one share, so the video adds only the other two: 10,000 + 20,000
  // makes 30,000, not 40,000.
  EXPECT_EQ(Coins(), before + 30000);
  EXPECT_EQ(SavedCoins(), before + 30000);
  EXPECT_EQ(Count("STW_RV_X3"), 1);
  EXPECT_EQ(Text("addedCoinsAnim"), "<sprite=0> 30000 Coins");
  game.RunFor(0.5);
  EXPECT_FALSE(Shown("spinForWin"));
}

TEST_F(PrizeWheel, LeavingWithoutTheVideoKeepsTheLockAndTheCoins) {
  Boot();
  int before = Coins();
  Open();
  PrizeAll(Prize::OfCoins(500));
  Tap("tapToSpinButton");
  // 43200 is 12 x 3600 s. It is read straight after the tap, before the wheel stops, so leaving
  // the game in mid-spin could not avoid the lock.
  EXPECT_EQ(SavedUnlock(), std::to_string(now + 43200)) << "the lock starts with the spin";
  EXPECT_EQ(Text("spinForWinTimerText"), "12:00:00");
  EXPECT_FALSE(Usable("spinForWinButton"));
  Tap("cross");
  EXPECT_FALSE(Shown("confirmExitPopup")) << "the wheel stays while it turns";
  game.RunFor(kWholeSpin);

  AskToLeave();
  ASSERT_TRUE(Shown("confirmExitPopup"));
  Tap("closePopupButton");
  game.RunFor(0.5);
  EXPECT_FALSE(Shown("spinForWin"));
  EXPECT_EQ(Coins(), before + 500);
  EXPECT_EQ(network.shows, 0);
  EXPECT_FALSE(Usable("spinForWinButton"));
  EXPECT_TRUE(Shown("spinForWinTimer"));
}

TEST_F(PrizeWheel, TheLeaveQuestionCanStillClaimTheVideo) {
  Boot();
  int before = Coins();
  Open();
  PrizeAll(Prize::OfCoins(200));
  SpinAndStop();
  AskToLeave();
  Tap("claimPopupButton");
  EXPECT_FALSE(Shown("confirmExitPopup"));
  ASSERT_EQ(network.shows, 1);
  WatchVideo();
  // 200 at the stop and 400 for the video, the same total as the x3 button would give.
  EXPECT_EQ(Coins(), before + 600);
}

TEST_F(PrizeWheel, AnX3VideoClosedEarlyClosesThePanelAndKeepsThePaidCoins) {
  Boot();
  int before = Coins();
  Open();
  PrizeAll(Prize::OfCoins(1000));
  SpinAndStop();
  Tap("multiplyButton");
  // False stands for a video closed before its end: no reward is added, but the 1000 paid at the
  // stop stays.
  WatchVideo(false);
  game.RunFor(0.5);
  EXPECT_FALSE(Shown("spinForWin"));
  EXPECT_FALSE(Wheel().claimed);
  EXPECT_EQ(Coins(), before + 1000);
  EXPECT_EQ(Count("STW_RV_X3"), 0);
}

TEST_F(PrizeWheel, WithoutAVideoTheX3ButtonDoesNothing) {
  Boot();
  Open();
  PrizeAll(Prize::OfCoins(100));
  SpinAndStop();
  // The video goes away only after the prize panel is up, so the tap meets a button that is
  // already on offer. The panel has to stay, leaving the player a way to go on.
  network.loaded = false;
  Tap("multiplyButton");
  EXPECT_EQ(network.shows, 0);
  EXPECT_TRUE(Shown("spinForWin"));
  EXPECT_FLOAT_EQ(PanelY(), SpinForWin::kPanelShownY);
}

TEST_F(PrizeWheel, OpeningAndClosingWithoutASpinTakesNoLockAndDealsNewLabels) {
  Boot();
  // Holds whole rows of labels in wheel order, so the same prizes on other segments count as a
  // different deal.
  std::set<std::vector<std::string>> deals;
  for (int i = 0; i < 4; ++i) {
    Open();
    std::vector<std::string> labels;
    for (auto& text : Wheel().spinnerTexts) labels.push_back(text->text);
    std::set<std::string> kinds(labels.begin(), labels.end());
    EXPECT_GE(kinds.size(), 5u) << "eight of the eleven entries: at most three repeat a kind";
    deals.insert(labels);
    // With nothing won there is no leave question, and one tap closes the wheel.
    Tap("cross");
    game.RunFor(0.5);
    EXPECT_FALSE(Shown("spinForWin"));
    EXPECT_TRUE(Usable("spinForWinButton"));
  }
  EXPECT_EQ(SavedUnlock(), "0");
  EXPECT_GT(deals.size(), 1u);
  EXPECT_EQ(Count("spin_to_win_open"), 4);
}

TEST_F(PrizeWheel, TheCountdownReadsTwelveHoursAndContinuesAfterAReload) {
  Boot();
  Open();
  PrizeAll(Prize::OfCoins(100));
  Tap("tapToSpinButton");
  EXPECT_EQ(Text("spinForWinTimerText"), "12:00:00");
  game.RunFor(kWholeSpin);
  // While the scene runs, the countdown follows game time: 43200 - 6 = 43194 s.
  EXPECT_EQ(Text("spinForWinTimerText"), "11:59:54");

  // Moves the wall clock by 5405 s. After the reload the time left comes from the saved unlock
  // time and this clock alone, so the 6 s of game time above do not count: 43200 - 5405 = 37795 s,
  // or 10:29:55.
  now += 3600 + 1800 + 5;
  Reload();
  EXPECT_EQ(Text("spinForWinTimerText"), "10:29:55");
  EXPECT_FALSE(Usable("spinForWinButton"));
  Tap("spinForWinButton");
  EXPECT_FALSE(Shown("spinForWin"));

  // Another 39600 s is more than the 37795 s left, so the lock has run out by the time the scene
  // loads.
  now += 11 * 3600;
  Reload();
  EXPECT_TRUE(Usable("spinForWinButton"));
  EXPECT_FALSE(Shown("spinForWinTimer"));
}

TEST_F(PrizeWheel, TheCountdownOpensTheWheelWhenItRunsOut) {
  // Saved before Boot, because the manager reads the lock as the scene starts.
  Store().SetString(K::Prefs::SpinForWinTime, std::to_string(kStart + 3));
  Boot();
  EXPECT_EQ(Text("spinForWinTimerText"), "00:00:03");
  game.RunFor(3.2);
  EXPECT_TRUE(Usable("spinForWinButton"));
  EXPECT_FALSE(Shown("spinForWinTimer"));
}

TEST_F(PrizeWheel, SavedUnlockTimesThatAreNotTimesLeaveTheWheelOpen) {
  for (const char* saved : {"", "soon", "12abc"}) {
    SCOPED_TRACE(saved);
    Store().SetString(K::Prefs::SpinForWinTime, saved);
    // The first value is met by a fresh start and the later ones by a scene load, since the game
    // is already running by then.
    if (!SpinForWinManager::Instance())
      Boot();
    else
      Reload();
    EXPECT_EQ(Manager().timeRemaining, 0);
    EXPECT_TRUE(Usable("spinForWinButton"));
  }
}

TEST_F(PrizeWheel, AnUnlockTimeFarAheadLocksTheWheelForOneLockAtMostAndSaysSoOnce) {
  struct Case {
    std::string saved;
    // Seconds left after the start, never more than one lock of 43200.
    int64_t remaining;
    // Log lines that name the saved key during that start.
    size_t warnings;
  };
  const std::vector<Case> cases{
      {std::to_string(kStart + 43200), 43200, 0},                // a spin just now
      {std::to_string(kStart + 43201), 43200, 1},                // a clock set back a second
      {std::to_string(kStart + 27'000'000LL * 3600), 43200, 1},  // a clock set back centuries
      {"99999999999999999999", 43200, 2},                        // past the latest time, then past a lock
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    Store().SetString(K::Prefs::SpinForWinTime, c.saved);
    // Begins after the value is saved and before the scene starts, so it holds the lines of this
    // case alone.
    LogCapture log;
    if (!SpinForWinManager::Instance())
      Boot();
    else
      Reload();
    EXPECT_EQ(Manager().timeRemaining, c.remaining);
    EXPECT_EQ(Text("spinForWinTimerText"), "12:00:00");
    // The shortened lock has to be written back. Otherwise the far time would be found, and warned
    // about, at each start.
    EXPECT_EQ(SavedUnlock(), std::to_string(kStart + 43200)) << "saved as one lock from now";
    size_t warnings = 0;
    for (const std::string& line : log.Lines()) warnings += line.find("SpinForWinTime") != std::string::npos;
    EXPECT_EQ(warnings, c.warnings);
    log.Clear();
    Reload();
    EXPECT_FALSE(log.Contains("SpinForWinTime")) << "the next start finds the shortened lock";
    EXPECT_EQ(Manager().timeRemaining, c.remaining);
  }
  // The clock now equals the saved unlock time exactly, and zero seconds left already counts as
  // open.
  now += 43200;
  Reload();
  EXPECT_TRUE(Usable("spinForWinButton")) << "the wheel opens at last";
}

TEST_F(PrizeWheel, TheSpinnerPrizeNeverOffersX3AndUnlocksTheShownSkin) {
  Store().SetInt(K::Prefs::MissionId, 3);
  Boot();
  int before = Coins();
  Open();
  PrizeAll(Prize::Spinner());
  Tap("tapToSpinButton");
  float highest = PanelY();
  // Looks at the panel after each frame, because one that rose and sank again would go unnoticed
  // in a single check at the end.
  for (int frame = 0; frame < 60 * 10; ++frame) {
    game.Step();
    highest = std::max(highest, PanelY());
  }
  EXPECT_FLOAT_EQ(highest, SpinForWin::kPanelHiddenY) << "the prize panel never comes up";
  // No button was tapped after the spin, so the wheel has closed by itself.
  EXPECT_FALSE(Shown("spinForWin"));
  EXPECT_EQ(Coins(), before);
  SpinnerCollection& shop = PlayersSpawner::Instance()->collection;
  EXPECT_TRUE(shop.Owns(shop.spawnedSpinner));
  EXPECT_EQ(Count("spinner_skin"), 1);
  EXPECT_EQ(network.shows, 0);
}

TEST_F(PrizeWheel, TheSpinnerPrizeShowsThePictureOfTheSkin) {
  Boot();
  Open();
  PrizeAll(Prize::Spinner());
  Tap("tapToSpinButton");
  while (Wheel().IsSpinning()) game.Step();
  // Waits only briefly after the stop. The spinner prize closes the wheel without a tap, so the
  // full wait of SpinAndStop could miss the picture.
  game.RunFor(0.6);
  ASSERT_TRUE(Shown("spinnerImageRect"));
  auto* image = Element("spinnerImageRect")->GetBehaviour<UiImage>();
  ASSERT_NE(image, nullptr);
  ASSERT_NE(image->sprite, nullptr);
  EXPECT_FALSE(image->sprite->Empty());
}

// --- the spin at any frame rate ----------------------------------------------------------------

// Game seconds of a spin at 60 steady frames, as the wheel has always played it there.
struct SpinAt60 {
  int steps;
  // Divided by 60 this gives the spin's length in seconds: 124 frames are about 2.07 s, 151 about
  // 2.52 s and 192 exactly 3.2 s.
  int frames;  // frames of 1/60 s
};
constexpr std::array<SpinAt60, 3> kSpinsAt60{{{24, 124}, {27, 151}, {31, 192}}};

class PrizeWheelAtFrameRates : public PrizeWheel, public ::testing::WithParamInterface<FrameTimes> {};

TEST_P(PrizeWheelAtFrameRates, TheSpinTakesItsSixtyFpsTimeAndStopsOnTheSameSegment) {
  const FrameTimes& times = GetParam();
  Boot();
  FrameFeed frames(times);
  Clock& clock = game.GetWorld().GetClock();
  for (const SpinAt60& spin : kSpinsAt60) {
    SCOPED_TRACE(std::to_string(spin.steps) + " steps");
    Open();
    PrizeAll(Prize::OfCoins(100));
    int start = Wheel().RestingSegment();
    int stop = SpinForWin::WinningSegment(start, spin.steps);
    Wheel().ShowPrize(stop, Prize::OfCoins(200));
    int coins = Coins();
    double startedAt = clock.Time();
    Wheel().SpinSteps(spin.steps);
    // The cap on frames turns a wheel that never stops into a failed check instead of a test that
    // hangs.
    for (int frame = 0; frame < 10000 && Wheel().IsSpinning(); ++frame) frames.Step(game.GetApp());
    double took = clock.Time() - startedAt;
    // The end is seen on the first frame at or after it.
    double expected = spin.frames / 60.0;
    EXPECT_GE(took, expected - 1e-6);
    // Time moves in whole frames, so the stop may be seen up to one frame late. For 31 steps and
    // frames of 1/30 s, that allows 3.2 to about 3.233 s. The tiny margin absorbs rounding.
    EXPECT_LE(took, expected + times.Longest() + 1e-6);
    EXPECT_EQ(Wheel().RestingSegment(), stop);
    EXPECT_EQ(LabelUnderPointer(), stop);
    EXPECT_EQ(Wheel().WonLabel(), "200 Coins");
    EXPECT_EQ(Coins(), coins + 200);
    AskToLeave();
    Tap("closePopupButton");
    game.RunFor(0.5);
    ASSERT_FALSE(Shown("spinForWin"));
    Unlock();
  }
}

TEST_P(PrizeWheelAtFrameRates, TheCountdownLosesNoTimeToTheFrames) {
  const FrameTimes& times = GetParam();
  Store().SetString(K::Prefs::SpinForWinTime, std::to_string(kStart + 43200));
  Boot();
  // Reads the lock again right before the measurement begins, so frames already run by Boot do not
  // count against the countdown.
  Manager().CheckTime();
  FrameFeed frames(times);
  Clock& clock = game.GetWorld().GetClock();
  const double startedAt = clock.Time();
  double lag = 0, lead = 0;  // seconds the countdown fell behind or ran ahead of the game clock
  // Two minutes let small losses add up: 10 ms dropped at each second would come to 1.2 s, past
  // the limit below.
  while (clock.Time() - startedAt < 120) {
    frames.Step(game.GetApp());
    // Positive when the display is behind. With 5.3 s gone and 43195 shown, it is 43195 - 43194.7
    // = 0.3, which is normal for a display in whole seconds.
    double behind = static_cast<double>(Manager().timeRemaining) - (43200 - (clock.Time() - startedAt));
    lag = std::max(lag, behind);
    lead = std::max(lead, -behind);
  }
  EXPECT_LT(lag, 1.0) << "each second shows on the first frame after it, and no later";
  EXPECT_LT(lead, 1e-5) << "and never before it";
  EXPECT_EQ(Text("spinForWinTimerText"), SpinForWinManager::CountdownText(Manager().timeRemaining));
}

INSTANTIATE_TEST_SUITE_P(FrameTimings, PrizeWheelAtFrameRates, ::testing::ValuesIn(PlayerFrameTimes()),
                         CaseName());

// --- the rules of the wheel --------------------------------------------------------------------

TEST(PrizeWheelOdds, EachListEntryWinsWithItsStatedProbability) {
  // Over many seeded spins the labels dealt and the step count drawn decide the prize as the panel
  // does; chi-square against 2, 2, 3, 2, 1, 1 elevenths (5 degrees of freedom, p = 0.001: 20.5).
  Random random(20240611);
  // A multiple of 11, so the expected wins are whole: 10,000 for a weight of 1 and 30,000 for a
  // weight of 3.
  constexpr int kSpins = 110000;
  std::map<std::string, int> wins;
  std::array<int, SpinForWin::kSegments> segments{};
  int start = 0;
  for (int n = 0; n < kSpins; ++n) {
    // A fresh copy for each spin, because DrawPrizes takes the dealt entries out of the list it is
    // given: 11 go in and 3 remain.
    std::vector<Prize> left(SpinForWin::prizesList.begin(), SpinForWin::prizesList.end());
    std::vector<Prize> labels = SpinForWin::DrawPrizes(random, left);
    ASSERT_EQ(labels.size(), 8u);
    ASSERT_EQ(left.size(), 3u);
    int steps = SpinForWin::DrawSteps(random);
    ASSERT_GE(steps, 24);
    ASSERT_LE(steps, 31);
    int stop = SpinForWin::WinningSegment(start, steps);
    // An entry is dealt with chance 8/11 and then stopped on with chance 1/8, which makes 1/11 per
    // entry. A label not seen before adds a new key here.
    ++wins[labels[static_cast<size_t>(stop)].Label()];
    ++segments[static_cast<size_t>(stop)];
    // The next spin starts where this one stopped, as on a wheel that is not turned back between
    // spins.
    start = stop;
  }
  const std::map<std::string, int> elevenths{{"100 Coins", 2},  {"200 Coins", 2},    {"500 Coins", 3},
                                             {"1000 Coins", 2}, {"10,000 Coins", 1}, {"Spinner Unlock", 1}};
  double chi = 0;
  for (const auto& [label, weight] : elevenths) {
    double expected = kSpins * weight / 11.0;
    double seen = wins[label];
    // With 10,000 expected and 10,100 seen, a label adds 100 x 100 / 10,000 = 1 to the sum.
    chi += (seen - expected) * (seen - expected) / expected;
    EXPECT_NEAR(seen / kSpins, weight / 11.0, 0.01) << label;
  }
  EXPECT_LT(chi, 20.5);
  // Catches labels outside the table. One that never won was added with a count of 0 by the lookup
  // above, and fails its own probability check instead.
  EXPECT_EQ(wins.size(), elevenths.size());
  double chiSegments = 0;  // 7 degrees of freedom, p = 0.001: 24.3
  for (int count : segments) chiSegments += (count - kSpins / 8.0) * (count - kSpins / 8.0) / (kSpins / 8.0);
  EXPECT_LT(chiSegments, 24.3);
}

// Commas begin at five digits and then come at every third digit from the right.
TEST(PrizeWheelRules, LabelsAreWrittenFromThePrize) {
  EXPECT_EQ(Prize::OfCoins(100).Label(), "100 Coins");
  EXPECT_EQ(Prize::OfCoins(1000).Label(), "1000 Coins") << "four digits go without a comma";
  EXPECT_EQ(Prize::OfCoins(10000).Label(), "10,000 Coins");
  EXPECT_EQ(Prize::OfCoins(1234567).Label(), "1,234,567 Coins");
  EXPECT_EQ(Prize::Spinner().Label(), "Spinner Unlock");
}

TEST_F(PrizeWheel, APrizeIsPaidWhateverItsLabelSays) {
  Boot();
  int before = Coins();
  Open();
  PrizeAll(Prize::OfCoins(500));
  // Done after the prizes are set, so label and prize disagree, and the word holds no number that
  // could be read as an amount.
  for (auto& text : Wheel().spinnerTexts) text->text = "Jackpot";
  SpinAndStop();
  EXPECT_EQ(Coins(), before + 500) << "the segment pays its prize, not a reading of its label";
}

TEST(PrizeWheelRules, TheCountdownShowsHoursMinutesAndSeconds) {
  EXPECT_EQ(SpinForWinManager::CountdownText(43200), "12:00:00");
  // 3725 = 1 x 3600 + 2 x 60 + 5, with each part padded to two digits.
  EXPECT_EQ(SpinForWinManager::CountdownText(3725), "01:02:05");
  // Hours do not wrap at a day: 90000 / 3600 = 25.
  EXPECT_EQ(SpinForWinManager::CountdownText(90000), "25:00:00") << "a clock set back days shows every hour";
  EXPECT_EQ(SpinForWinManager::CountdownText(0), "00:00:00");
}

}  // namespace
}  // namespace sf::test
