// What a finished match pays and how the coins reach the counter: the reward
// table in single precision, the stars, the saved star total, the end screen
// crediting the reward, the x3 video, the home screen's free coins, and the
// counter's pop-up and count-up ending on the exact balance.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/economy/EconomyFixture.h"
#include "tests/support/CaseName.h"

namespace sf {
namespace {

using test::EconomyFixture;

// One finished match and the coins it pays. `coins` is the amount after halving, so it is half of
// the product noted beside each row.
struct RewardCase {
  const char* name;
  int deadBots;
  int kills;
  bool died;
  int coins;
};

class RewardTable : public ::testing::TestWithParam<RewardCase> {};

TEST_P(RewardTable, TheRewardIsWorkedOutInSinglePrecisionAndHalved) {
  const RewardCase& c = GetParam();
  EXPECT_EQ(MatchPayout::RewardCoins(c.deadBots, c.kills, c.died), c.coins);
}

// The last row guards the float arithmetic: 125.99999 halved and cut to a whole number is 62,
// while an exact 126 would pay 63. Working the reward out in double precision could therefore
// change what players receive.
INSTANTIATE_TEST_SUITE_P(Matches, RewardTable,
                         ::testing::Values(RewardCase{"DiedAtOnce", 0, 0, true, 3},      // 30 x 0.2 = 6
                                           RewardCase{"SurvivedAlone", 0, 0, false, 6},  // 60 x 0.2 = 12
                                           RewardCase{"WonWithFourKills", 9, 4, false,
                                                      300},  // 60 x 2 x 5 = 600
                                           RewardCase{"DiedAfterTwoKills", 6, 2, true, 62}),
                         test::CaseName());  // 125.99999, not 126

struct StarCase {
  const char* name;
  int kills;
  int stars;
};

// Fixes the bot count at nine and varies the kills. Three stars need more kills than the bots
// minus 6: with nine bots 4 is more than 3 and earns them, 3 is not and earns two. Seven kills
// show that the stars stop at three.
class StarTable : public ::testing::TestWithParam<StarCase> {};

TEST_P(StarTable, NineBotsGiveStarsByKills) {
  EXPECT_EQ(MatchPayout::Stars(GetParam().kills, 9), GetParam().stars);
}

INSTANTIATE_TEST_SUITE_P(NineBots, StarTable,
                         ::testing::Values(StarCase{"NoKills", 0, 0}, StarCase{"OneKill", 1, 0},
                                           StarCase{"TwoKills", 2, 1}, StarCase{"ThreeKills", 3, 2},
                                           StarCase{"FourKills", 4, 3}, StarCase{"SevenKills", 7, 3}),
                         test::CaseName());

// Runs the payouts on the real screens with the simulated network. Unless a test saves another
// balance, the wallet starts at 500, which the expected sums build on.
class Payouts : public EconomyFixture {
 protected:
  void SetUp() override { Boot(); }
  /// A video is ready, shown by `show`, and watched to the end (or closed early).
  void WatchVideo(const std::function<void()>& show, bool toTheEnd = true) {
    // Just after the boot no video is loaded yet, so without this wait the show would be refused
    // and nothing would be on screen.
    LetVideoLoad();
    show();
    // A failed assertion leaves this helper only; the calling test carries on and reports its own
    // mismatches as well.
    ASSERT_TRUE(simulated.IsShowing());
    if (toTheEnd) {
      simulated.WatchToEnd();
    } else {
      simulated.CloseVideo();
    }
    game.Step(2);
  }
};

TEST_F(Payouts, TheGameOverScreenCreditsTheRewardAndAddsTheStarsToTheTotal) {
  // The stars are saved before the match ends, so the payout has to add to them: 10 + 3 = 13.
  Store().SetInt(K::Prefs::Stars, 10);
  GameManager::Instance()->Play();
  game.RunFor(2.4);
  GameManager::GameOver();
  game.RunFor(1.6);  // the game-over screen comes 1.5 s after the end
  // Nobody was killed and the player lost at once, which is the table's first row: 6 halved is 3,
  // and 500 + 3 = 503 coins.
  EXPECT_EQ(Ui().addCoins, 3);
  EXPECT_EQ(Ui().earnedStars, 3) << "mission 1 has 3 bots: no kill is more than 3 - 6";
  EXPECT_EQ(Store().GetInt(K::Prefs::Stars, 0), 13);
  EXPECT_EQ(SavedCoins(), 503);
  EXPECT_EQ(Text("levelBarAddedCoinText"), "REWARD: <sprite=0> 3");
  EXPECT_EQ(Text("gwAddedCoinText"), "REWARD: <sprite=0> 3");
}

TEST_F(Payouts, TheX3VideoTurnsARewardOf300Into900) {
  // Sets the reward without playing a match, so these 300 coins were never credited. The video
  // turns 300 into 900 and pays the difference of 600, which brings the wallet to 1,100 and not to
  // 1,400.
  Ui().addCoins = 300;
  WatchVideo([this] { Ui().RewardCoins(); });
  EXPECT_EQ(Ui().addCoins, 900);
  EXPECT_EQ(SavedCoins(), 500 + 600);
  EXPECT_EQ(Text("levelBarAddedCoinText"), "REWARD: <sprite=0> 900");
  EXPECT_EQ(Text("gwAddedCoinText"), "REWARD: <sprite=0> 900");
  EXPECT_EQ(Count("Success_finishLevel_RV"), 1);
}

TEST_F(Payouts, AnX3VideoClosedEarlyPaysNothing) {
  Ui().addCoins = 300;
  WatchVideo([this] { Ui().RewardCoins(); }, false);
  EXPECT_EQ(Ui().addCoins, 300);
  EXPECT_EQ(SavedCoins(), 500);
  EXPECT_EQ(Count("Success_finishLevel_RV"), 0);
}

TEST_F(Payouts, FreeCoinsComeOnlyWithAWatchedVideoAndTheButtonFollowsTheNextVideo) {
  // The early close comes first. A balance of 600 and one event at the end then mean that the
  // watched video alone paid its 100.
  for (bool watched : {false, true}) {
    WatchVideo([this] { Ui().AddCoinsByAd(100); }, watched);
    Button* button = Ui().addCoinByAdButton.Get();
    ASSERT_NE(button, nullptr);
    // Compared with the network's present answer and not with a fixed value, so the check holds
    // whether or not the next video has loaded by now.
    EXPECT_EQ(button->interactable, Ads::IsRewardAdLoaded());
  }
  EXPECT_EQ(SavedCoins(), 600);
  EXPECT_EQ(Count("RV_HomeScreen_GetMoreCoins"), 1);
}

TEST_F(Payouts, ASevenCoinGainCountsByNothingAndEndsOnTheExactBalance) {
  PlayersSpawner::AddCoins(7);
  EXPECT_EQ(SavedCoins(), 507) << "the balance is saved at once";
  EXPECT_EQ(Text("addCoinsText"), "+ <sprite=0> 7");
  EXPECT_TRUE(Shown("addCoinsRectT"));
  game.RunFor(0.5);
  EXPECT_EQ(Text("coinsText"), "<sprite=0> 500") << "7 / 20 steps is an increment of 0";
  // The step of 0 leaves the counter at 500 until the count-up ends and writes the exact balance,
  // so small gains depend on that last write.
  game.RunFor(0.6);
  EXPECT_EQ(Text("coinsText"), "<sprite=0> 507");
  game.RunFor(1.5);
  EXPECT_FALSE(Shown("addCoinsRectT")) << "the pop-up hides itself";
}

TEST_F(Payouts, APurchaseAndAGainDuringTheCountUpNeverShowMoreThanTheWalletAndEndOnIt) {
  Wallet& wallet = PlayersSpawner::Instance()->wallet;
  // Checks the counter after every single frame, since a wrong value might be on screen for just
  // one of them.
  auto watch = [this, &wallet](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      game.Step();
      std::string digits;
      // Cuts the prefix, whose own 0 is no part of the amount, and skips the grouping commas:
      // "<sprite=0> 1,500" is read as 1500.
      for (char c : Text("coinsText").substr(std::string("<sprite=0> ").size()))
        if (c >= '0' && c <= '9') digits += c;
      ASSERT_LE(std::stoi(digits), wallet.Coins()) << "the counter shows coins the wallet does not hold";
    }
  };
  PlayersSpawner::AddCoins(1000);  // 500 counts up to 1,500
  game.RunFor(0.3);
  // Falls in the middle of the count-up towards 1,500. The wallet now holds 500 + 1,000 - 1,200 =
  // 300, so a count that kept its old target would show too much.
  wallet.Spend(1200);  // a skin bought during the count-up
  EXPECT_EQ(Text("coinsText"), "<sprite=0> 300") << "a purchase shows at once";
  watch(13);
  PlayersSpawner::AddCoins(250);  // and a gain during both, a frame off the first count's steps
  // Runs until both counts are long over. The balance is 300 + 250 = 550, and neither count may
  // leave its own older target on the counter.
  watch(90);
  EXPECT_EQ(wallet.Coins(), 550);
  EXPECT_EQ(Text("coinsText"), "<sprite=0> 550");
}

TEST_F(Payouts, TwoGainsCloseTogetherLeaveTheFullBalanceWithGrouping) {
  Store().SetInt(K::Prefs::Coins, 12000);
  // The new scene starts from the saved 12,000. The second gain then arrives during the first
  // count-up, and the end must include both: 12,000 + 300 + 200.
  Reload();
  PlayersSpawner::AddCoins(300);
  game.RunFor(0.3);
  PlayersSpawner::AddCoins(200);
  game.RunFor(1.5);
  EXPECT_EQ(Text("coinsText"), "<sprite=0> 12,500");
}

}  // namespace
}  // namespace sf
