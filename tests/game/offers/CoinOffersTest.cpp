// The coin-offer screen as a player uses it: the rows of a first launch,
// earning a pack with videos and the cooldown that follows, the countdown's
// format, a clock set back, progress kept between openings, and remote or
// saved values that do not fit the bookkeeping.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/UiText.h"
#include "game/screens/CoinOffersScreen.h"
#include "game/screens/Popup.h"
#include "tests/game/offers/OffersFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/FrameTimings.h"

namespace sf::test {
namespace {

// The helpers find a pack's elements by name plus row index, counted from 0, so `coinOfferVideo0`
// belongs to the first pack. Boot must run before them, because they look elements up in the
// loaded scene.
class CoinOfferScreen : public OffersFixture {
 protected:
  void Open() {
    Tap("coinShopButton");
    ASSERT_TRUE(Shown("buyCoins")) << "the coin shop button opens the coin offers";
  }
  // Gives an empty string when the row or its text is not there, so comparing with a non-empty
  // text also proves that the element exists.
  std::string Row(int i, const char* part) { return Text(std::string(part) + std::to_string(i)); }
  // The row and its video button are separate controls and both must accept input. One of them
  // being locked is enough to make this false.
  bool RowUsable(int i) {
    return Usable("coinOfferRow" + std::to_string(i)) && Usable("coinOfferVideo" + std::to_string(i));
  }
  /// A video for pack `i`, tapped on its video button and watched to the end.
  void EarnVideo(int i) {
    Tap("coinOfferVideo" + std::to_string(i));
    WatchVideo();
  }
};

TEST_F(CoinOfferScreen, AFirstLaunchShowsTheFourDefaultPacksReadyForAVideo) {
  Boot();
  Open();
  const char* amounts[] = {"5,000", "7,500", "10,000", "12,500"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Row(i, "coinOfferAmountText"), amounts[i]);
    // The price list starts at two videos and rises by one a row, so row 0 asks 2 and row 3 asks
    // 5. The space after the slash belongs to a freshly opened row's text.
    EXPECT_EQ(Row(i, "coinOfferProgress"), "<sprite=2>0/ " + std::to_string(i + 2));
    EXPECT_TRUE(RowUsable(i));
  }
  EXPECT_EQ(Element("coinOfferRow4"), nullptr);
}

TEST_F(CoinOfferScreen, WithoutAVideoTheRowsWaitAndWakeWithinASecondOfOne) {
  network.loaded = false;
  Boot();
  // Boot sets `loaded` to true before it loads the scene, so the flag has to be cleared again
  // here, before the screen opens.
  network.loaded = false;
  Open();
  EXPECT_FALSE(RowUsable(0));
  Tap("coinOfferVideo0");
  EXPECT_EQ(network.shows, 0) << "a press without a video does nothing";
  network.loaded = true;
  // Slightly more than a second, so that a row which looks for a video once a second has looked at
  // least once.
  game.RunFor(1.1);
  EXPECT_TRUE(RowUsable(0));
  EXPECT_EQ(Row(0, "coinOfferProgress"), "<sprite=2>0/ 2");
}

TEST_F(CoinOfferScreen, TwoVideosEarnTheFirstPackAndLockItForThirtyMinutes) {
  Boot();
  int before = Coins();
  Open();
  EarnVideo(0);
  EXPECT_EQ(Row(0, "coinOfferProgress"), "<sprite=2>1/2") << "after a video there is no space";
  EXPECT_EQ(Store().GetInt("CoinsAdSeen5000", 0), 1);
  EXPECT_TRUE(Shown("buyCoins")) << "the next video can follow at once";

  // Moves the second video to kStart + 20, so the saved earn time checked below can come only from
  // the video that completed the pack, not from the start or from the first video.
  now += 20;
  EarnVideo(0);
  EXPECT_EQ(Coins(), before + 5000);
  EXPECT_EQ(SavedCoins(), before + 5000);
  EXPECT_FALSE(Shown("buyCoins"));
  EXPECT_EQ(Count("shop_offer_coins_1"), 1);
  // The fallback of -1 tells a stored 0 from a key that was never written: the count is reset, not
  // just absent.
  EXPECT_EQ(Store().GetInt("CoinsAdSeen5000", -1), 0);
  EXPECT_EQ(Store().GetString("CoinsAdSeenTime5000", ""), std::to_string(now));

  Open();
  EXPECT_EQ(Row(0, "coinOfferProgress"), "30:00");
  EXPECT_FALSE(RowUsable(0));
  EXPECT_TRUE(RowUsable(1)) << "the other packs are not locked";
  // Running frames does not move `now`, so the test moves it by hand and then runs just over a
  // second for the row to look again. Of the 1800 seconds 75 are gone, which leaves 1725, or
  // 28:45; the next step takes exactly those 1725.
  now += 75;
  game.RunFor(1.1);
  EXPECT_EQ(Row(0, "coinOfferProgress"), "28:45");
  now += 28 * 60 + 45;
  game.RunFor(1.1);
  EXPECT_TRUE(RowUsable(0)) << "the cooldown is over";
  EXPECT_EQ(Row(0, "coinOfferProgress"), "<sprite=2>0/ 2");
}

TEST_F(CoinOfferScreen, TakingTheReadyVideoMakesEveryVideoControlUnusableAtOnceUntilTheNextIsReady) {
  network.showTakesTheVideo = true;
  network.loaded = true;
  Boot();
  Open();
  ASSERT_TRUE(RowUsable(1));
  ASSERT_TRUE(Usable("addCoinByAdButton"));
  Tap("coinOfferVideo0");  // the first of two videos: the screen stays open
  ASSERT_EQ(network.shows, 1);
  // Little more than the few frames stepped by Tap have passed, so the rows must lock with the tap
  // itself and cannot wait for their next look a second later.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(RowUsable(i)) << "row " << i << " while the video plays";
  EXPECT_FALSE(Usable("addCoinByAdButton")) << "the home screen's free coins follow at once too";
  WatchVideo();
  game.RunFor(0.5);
  EXPECT_TRUE(Shown("buyCoins"));
  for (int i = 0; i < 4; ++i)
    EXPECT_FALSE(RowUsable(i)) << "row " << i << ": the next video is not ready yet";
  EXPECT_FALSE(Usable("addCoinByAdButton"));
  network.loaded = true;
  game.RunFor(1.1);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(RowUsable(i)) << "row " << i << " with the next video";
  EXPECT_TRUE(Usable("addCoinByAdButton"));
}

TEST_F(CoinOfferScreen, ClosingBetweenVideosKeepsTheCountAcrossOpeningsAndScenes) {
  Boot();
  Open();
  // Row 2 asks four videos, so one video leaves the pack unfinished and there is a count to keep.
  EarnVideo(2);
  Tap("Close");
  EXPECT_FALSE(Shown("buyCoins"));
  Open();
  EXPECT_EQ(Row(2, "coinOfferProgress"), "<sprite=2>1/ 4");
  Reload();
  Open();
  EXPECT_EQ(Row(2, "coinOfferProgress"), "<sprite=2>1/ 4");
}

TEST_F(CoinOfferScreen, AVideoClosedEarlyChangesNothing) {
  Boot();
  Open();
  Tap("coinOfferVideo0");
  // The network reports the video opened and closed but never watched through, so no progress may
  // be counted.
  WatchVideo(false);
  EXPECT_EQ(Row(0, "coinOfferProgress"), "<sprite=2>0/ 2");
  EXPECT_EQ(Store().GetInt("CoinsAdSeen5000", 0), 0);
}

TEST_F(CoinOfferScreen, AClockSetBackKeepsThePackLockedUntilEarnTimePlusCooldown) {
  Store().SetString("CoinsAdSeenTime5000", std::to_string(kStart));
  now = kStart - 3600;  // the device clock goes back an hour
  Boot();
  Open();
  // The wait is earn time plus cooldown minus now: 1800 + 3600 = 5400 seconds. It is not capped at
  // the cooldown's own length.
  EXPECT_EQ(Row(0, "coinOfferProgress"), "1:30:00") << "the hour the clock went back shows";
  EXPECT_EQ(CoinOffers::CoinAdSeenSecondsPending(0, 5000), 5400);
  // Both sides of the boundary: one second is left at 1799 seconds after earning, and none at
  // exactly 1800.
  now = kStart + 30 * 60 - 1;
  EXPECT_EQ(CoinOffers::CoinAdSeenSecondsPending(0, 5000), 1);
  now = kStart + 30 * 60;
  EXPECT_EQ(CoinOffers::CoinAdSeenSecondsPending(0, 5000), 0);
}

class CoinOfferScreenAtFrameRates : public CoinOfferScreen,
                                    public ::testing::WithParamInterface<FrameTimes> {};

TEST_P(CoinOfferScreenAtFrameRates, ACoolingPackIsLookedAtOnceASecond) {
  Store().SetString("CoinsAdSeenTime5000", std::to_string(kStart));
  Boot();
  Open();
  FrameFeed frames(GetParam());
  // The minute is measured on the world's clock, while the countdown reads `now`. The two advance
  // independently here, which lets the text change at each look whatever the frame rate.
  Clock& clock = game.GetWorld().GetClock();
  const double openedAt = clock.Time();
  std::string shown = Row(0, "coinOfferProgress");
  int looks = 0;
  for (int frame = 1; clock.Time() - openedAt < 60; ++frame) {
    // The device clock moves a second a frame (well within the 30 minutes of the cooldown), so
    // every look shows a countdown of its own.
    now = kStart + frame % 1000;
    frames.Step(game.GetApp());
    std::string text = Row(0, "coinOfferProgress");
    // Counts changes of the text, which stand for looks. A row refreshed at each frame would give
    // thousands at 60 frames a second; the tolerance of one allows for where the last look falls.
    if (text != shown) ++looks, shown = text;
  }
  EXPECT_NEAR(looks, 60, 1);
}

INSTANTIATE_TEST_SUITE_P(FrameTimings, CoinOfferScreenAtFrameRates, ::testing::ValuesIn(PlayerFrameTimes()),
                         CaseName());

TEST_F(CoinOfferScreen, AWeekLongCooldownShowsItsHoursAndFitsItsButton) {
  Store().SetString("coin_timer", R"(["10080","30","30","30"])");
  Store().SetString("CoinsAdSeenTime5000", std::to_string(kStart));  // earned now: a week to wait
  Boot();
  struct Case {
    int64_t left;
    const char* shown;
  };
  for (const Case& c : {Case{168 * 3600, "168:00:00"}, Case{2 * 3600, "2:00:00"}, Case{70 * 60, "1:10:00"},
                        Case{59 * 60 + 59, "59:59"}}) {
    SCOPED_TRACE(c.shown);
    // Works backwards from the end of the cooldown so that exactly `left` seconds remain. With
    // 10080 minutes, or 604800 seconds, and two hours left, `now` is kStart + 597600.
    now = kStart + 10080 * 60 - c.left;
    Open();
    EXPECT_EQ(Row(0, "coinOfferProgress"), c.shown);
    EXPECT_FALSE(RowUsable(0)) << "still cooling down";
    const UiText* text = Element("coinOfferProgress0")->GetBehaviour<UiText>();
    ASSERT_NE(text, nullptr);
    UiText::Fitting fit = text->FittingNow();
    EXPECT_TRUE(fit.fits && !fit.cut) << "the whole countdown shows";
    Popup::HidePopups();
    game.RunFor(0.5);
  }
}

TEST(CoinOfferCountdown, ShowsMinutesAndSecondsAndTheHoursWhenThereAreAny) {
  struct Case {
    int64_t seconds;
    const char* shown;
  };
  // 3599 and 3600 sit on either side of the change of format. Minutes and seconds are padded to
  // two digits but hours are not, days are never split off, and a negative wait reads as zero.
  for (const Case& c : {Case{0, "00:00"}, Case{59, "00:59"}, Case{1800, "30:00"}, Case{3599, "59:59"},
                        Case{3600, "1:00:00"}, Case{3725, "1:02:05"}, Case{4200, "1:10:00"},
                        Case{7200, "2:00:00"}, Case{168 * 3600, "168:00:00"}, Case{-5, "00:00"}}) {
    EXPECT_EQ(CoinOffersScreen::CountdownText(c.seconds), c.shown) << c.seconds;
  }
}

// The arguments are earn time in seconds, cooldown in minutes and the current time in seconds.
// Four billion is beyond a signed 32-bit integer, and so is the last case's product, 2,000,000,000
// * 60.
TEST(CoinOfferCooldown, IsWorkedOutInSixtyFourBits) {
  // An earn time of 0 is a special case: plain arithmetic would give 0 + 1800 - 100 = 1700
  // seconds.
  EXPECT_EQ(CoinOffers::SecondsPending(0, 30, 100), 0) << "never earned: ready";
  EXPECT_EQ(CoinOffers::SecondsPending(4'000'000'000, 30, 4'000'000'000), 1800);
  EXPECT_EQ(CoinOffers::SecondsPending(4'000'000'000, 30, 4'000'002'000), 0);
  EXPECT_EQ(CoinOffers::SecondsPending(100, 2'000'000'000, 0), 120'000'000'100);
}

// --- remote and saved values that do not fit ---------------------------------------------------

class CoinOfferTable : public CoinOfferScreen {
 protected:
  // Remote lists are read from the settings store, so a test writes them before Boot, which leaves
  // the parsed lists in CoinOffers.
  void Remote(const char* key, const std::string& json) { Store().SetString(key, json); }
};

// The count goes from 4 to 5 against a price of 3, so completion must test for "at least" and not
// for equality. The pack pays once and the surplus is dropped: the count returns to 0.
TEST_F(CoinOfferTable, ACountAlreadyPastALoweredPriceCompletesWithTheNextVideo) {
  Store().SetInt("CoinsAdSeen7500", 4);  // saved when the pack asked 5 videos
  Boot();
  int before = Coins();
  Open();
  EXPECT_EQ(Row(1, "coinOfferProgress"), "<sprite=2>4/ 3");
  EarnVideo(1);
  EXPECT_EQ(Coins(), before + 7500);
  EXPECT_EQ(Count("shop_offer_coins_2"), 1);
  EXPECT_EQ(Store().GetInt("CoinsAdSeen7500", -1), 0);
}

TEST_F(CoinOfferTable, ListsOfUnequalLengthUseTheCommonLengthAndSaySo) {
  Remote("coin_packs", R"(["100","200","300"])");
  Remote("coin_prices", R"(["1","2"])");
  Remote("coin_timer", R"(["5","5","5","5"])");
  // Capturing starts before Boot because the lists are checked, and the warning logged, while the
  // scene comes up.
  LogCapture log;
  Boot();
  EXPECT_EQ(CoinOffers::coinPacks, (std::vector<int>{100, 200}));
  EXPECT_EQ(CoinOffers::coinPrice, (std::vector<int>{1, 2}));
  EXPECT_EQ(CoinOffers::coinTimer, (std::vector<int>{5, 5}));
  EXPECT_TRUE(log.Contains("differ in length"));
  Open();
  EXPECT_EQ(Row(1, "coinOfferAmountText"), "200");
  EXPECT_EQ(Element("coinOfferRow2"), nullptr);
}

// Progress and earn time are saved under keys that contain the amount, so two rows of 100 would
// share one count and one lock. The price and timer of the dropped entry go with it, which keeps
// the three lists parallel.
TEST_F(CoinOfferTable, ARepeatedAmountKeepsItsFirstEntryAndSaySo) {
  Remote("coin_packs", R"(["100","200","100"])");
  Remote("coin_prices", R"(["1","2","3"])");
  Remote("coin_timer", R"(["5","6","7"])");
  LogCapture log;
  Boot();
  EXPECT_EQ(CoinOffers::coinPacks, (std::vector<int>{100, 200}));
  EXPECT_EQ(CoinOffers::coinPrice, (std::vector<int>{1, 2}));
  EXPECT_EQ(CoinOffers::coinTimer, (std::vector<int>{5, 6}));
  EXPECT_TRUE(log.Contains("listed again"));
}

TEST_F(CoinOfferTable, UnusableValuesFallBackSoundly) {
  Remote("coin_packs", R"([5000, 7500])");  // bare numbers: not a remote list
  // Two bad prices discard the whole list rather than just those entries, as the 2 and 3 in front
  // show.
  Remote("coin_prices", R"(["0","-3","4","5"])");
  Store().SetString("CoinsAdSeenTime5000", "yesterday");
  Store().SetInt("CoinsAdSeen12500", -7);
  LogCapture log;
  Boot();
  EXPECT_EQ(CoinOffers::coinPacks, (std::vector<int>{5000, 7500, 10000, 12500}));
  EXPECT_EQ(CoinOffers::coinPrice, (std::vector<int>{2, 3, 4, 5}))
      << "prices below one video: the default list";
  // A saved time that cannot be read counts as never earned, so the pack is ready; a negative
  // saved count reads as 0.
  EXPECT_EQ(CoinOffers::CoinAdSeenSecondsPending(0, 5000), 0);
  EXPECT_EQ(CoinOffers::CoinAdSeen(12500), 0);
  EXPECT_TRUE(log.Contains("not a time"));
}

TEST_F(CoinOfferTable, ACopyMadeByALaterSceneRemovesItselfAndKeepsTheCounts) {
  Boot();
  CoinOffers* first = CoinOffers::Instance();
  CoinOffers::UpdateCoinAdSeen(10000, 3, false);
  Reload();
  // The instance from Boot lives on through the scene change, so this adds a second one by hand.
  // The frames after it give the copy time to go, and the count of 3 shows that it did not
  // overwrite the shared bookkeeping.
  game.GetWorld().CreateNode("CoinOffers").AddBehaviour<CoinOffers>();
  game.Step(2);
  EXPECT_EQ(CoinOffers::Instance(), first);
  EXPECT_EQ(CoinOffers::CoinAdSeen(10000), 3);
  EXPECT_EQ(game.GetWorld().FindBehaviours<CoinOffers>().size(), 1u);
}

}  // namespace
}  // namespace sf::test
