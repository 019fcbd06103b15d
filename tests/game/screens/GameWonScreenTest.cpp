// The game-won screen: the panel, the x3 offer (alone for 4 s from the win's
// first frame on, then retry joins it; without a video or a reward retry stands alone at once), the
// x3 video paying twice the reward again, the stars lit one by one, and the
// win-streak banner that waits a second on screens wider than a tall phone.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UiImage.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/CaseName.h"

namespace sf::test {
namespace {

// The 2 s wait after the win, the slide and a little slack: 2.5 s in all, before the retry button
// joins the x3 offer.
constexpr double kShown = 2.0 + 0.4 + 0.1;

class GameWonScreen : public ScreensFixture {
 protected:
  // The match is won by leaving the player as the last one standing. Anything the end screen
  // depends on, such as the fake reward, is set before this call.
  void Win() {
    PlayToStart();
    DropEveryBot();
  }
  // A star is lit when its image shows the earned sprite. An index past the last star throws
  // instead of reading out of bounds.
  bool Lit(size_t i) { return Ui().starImages.at(i)->sprite == Ui().star; }
};

TEST_F(GameWonScreen, WithARewardAndAVideoTheX3OfferStandsAloneForFourSeconds) {
  Boot();
  rewards->next = {30, 0};
  Win();
  // 2.5 s at 60 frames a second is 150 frames. Each one is checked, because a look at the end
  // alone would miss a button that flashed up for a single frame.
  for (int frame = 0; frame < static_cast<int>(kShown * 60); ++frame) {
    game.Step();
    ASSERT_FALSE(Shown("retryRect")) << "retry flashed up " << frame << " frames after the win";
  }
  EXPECT_EQ(At("gwRewardRect").y, -300);
  EXPECT_EQ(Text("gwAddedCoinText"), "REWARD: <sprite=0> 30");
  EXPECT_TRUE(Look("earnRewardRect").onScreen);
  EXPECT_EQ(At("earnRewardRect"), (Vec2{0, -293}));
  // The button names the extra pay, twice the 30 earned, and not the tripled total.
  EXPECT_EQ(Text("earnRewardText"), "<sprite=0> 60");
  EXPECT_FALSE(Shown("retryRect"));
  // Now 6.5 s after the win, well past the 4 s alone, so both buttons have finished moving.
  game.RunFor(4.0);
  EXPECT_EQ(At("earnRewardRect"), (Vec2{-200, -293})) << "the x3 button stepped aside";
  EXPECT_TRUE(Look("retryRect").reachableAtCenter);
  EXPECT_EQ(Look("retryRect").scale, (Vec2{1, 1}));
  EXPECT_TRUE(Look("earnRewardRect").reachableAtCenter);
}

TEST_F(GameWonScreen, TheX3VideoPaysTwiceTheRewardAgainAndShowsThreeTimesIt) {
  Boot();
  rewards->next = {300, 0};
  Win();
  game.RunFor(kShown);
  Tap("earnRewardRect");
  // The button goes at the tap, before the video has ended, so one win cannot start a second
  // video.
  EXPECT_FALSE(Shown("earnRewardRect"));
  ASSERT_EQ(ads->shown, 1);
  ads->Finish(true);
  // Only the extra goes through this list: 2 x 300 = 600. The match's own 300 was paid at the win,
  // which is why the labels show 900.
  EXPECT_EQ(rewards->credits, (std::vector<int>{600}));
  EXPECT_EQ(Ui().addCoins, 900);
  EXPECT_EQ(Text("gwAddedCoinText"), "REWARD: <sprite=0> 900");
  EXPECT_EQ(Text("levelBarAddedCoinText"), "REWARD: <sprite=0> 900");
  EXPECT_EQ(Events().back(), K::Analytics::Success_finishLevel_RV);
  // Time for retry to move over to the place the x3 button left.
  game.RunFor(0.5);
  EXPECT_EQ(At("retryRect").x, 0) << "retry took the middle";
}

TEST_F(GameWonScreen, AnX3VideoClosedEarlyChangesNothing) {
  Boot();
  rewards->next = {300, 0};
  Win();
  game.RunFor(kShown);
  Tap("earnRewardRect");
  ads->Finish(false);
  EXPECT_TRUE(rewards->credits.empty());
  EXPECT_EQ(Text("gwAddedCoinText"), "REWARD: <sprite=0> 300");
}

// Each row takes away one of the two things the x3 offer needs, a ready video or a reward above 0,
// and leaves the other in place.
struct AloneCase {
  const char* what;
  bool videoReady;
  int reward;
};

class RetryAlone : public GameWonScreen, public ::testing::WithParamInterface<AloneCase> {};

TEST_P(RetryAlone, RetryStandsInTheMiddleAtOnce) {
  Boot();
  videos->ready = GetParam().videoReady;
  rewards->next = {GetParam().reward, 0};
  Win();
  game.RunFor(kShown);
  EXPECT_FALSE(Shown("earnRewardRect")) << GetParam().what;
  EXPECT_EQ(At("retryRect").x, 0) << GetParam().what;
  EXPECT_TRUE(Look("retryRect").reachableAtCenter) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(NoX3, RetryAlone,
                         ::testing::Values(AloneCase{"no video", false, 30},
                                           AloneCase{"nothing earned", true, 0}),
                         CaseWhat());

TEST_F(GameWonScreen, TheEarnedStarsLightOneByOneHalfASecondApart) {
  Boot();
  // The second number is the stars earned.
  rewards->next = {30, 2};
  Win();
  // Stars start half a second after the screen comes in at 2.0 s. At 2.45 s none is lit; the first
  // follows at 2.5 s and the second at 3.0 s.
  game.RunFor(2.0 + 0.45);
  EXPECT_FALSE(Lit(0));
  game.RunFor(0.1);
  EXPECT_TRUE(Lit(0));
  EXPECT_FALSE(Lit(1));
  game.RunFor(0.5);
  EXPECT_TRUE(Lit(1));
  // At 4.05 s a third star, due at 3.5 s, would have been lit long ago.
  game.RunFor(1.0);
  EXPECT_FALSE(Lit(2)) << "two stars earned";
  EXPECT_EQ(Ui().earnedStars, 2);
}

TEST_F(GameWonScreen, RetryStartsTheNextMatch) {
  Boot();
  // With nothing earned there is no x3 offer, so retry can be tapped as soon as the screen has
  // settled.
  rewards->next = {0, 0};
  Win();
  game.RunFor(kShown);
  ObjectId before = GameManager::Instance()->Id();
  Tap("retryRect");
  ASSERT_NE(GameManager::Instance(), nullptr);
  EXPECT_NE(GameManager::Instance()->Id(), before);
}

struct StreakCase {
  const char* what;
  Vec2 screen;
  float panelY;
  double bannerAfter;  // seconds after the screen comes in
};

class WinStreakBanner : public GameWonScreen, public ::testing::WithParamInterface<StreakCase> {};

TEST_P(WinStreakBanner, WaitsASecondOnlyOnScreensWiderThan065) {
  const StreakCase& c = GetParam();
  Boot(1, c.screen);
  double animatedAt = -1;
  // Stands in for the banner's animation and notes the game time it was asked for. If it is never
  // called, -1 stays and the time check fails.
  Ui().animateWinStreak = [this, &animatedAt] { animatedAt = game.GetWorld().GetClock().Time(); };
  Win();
  double won = game.GetWorld().GetClock().Time();
  // Covers the latest expected start, 3.0 s after the win, with half a second to spare.
  game.RunFor(3.5);
  EXPECT_NEAR(animatedAt - won, 2.0 + c.bannerAfter, 0.05) << c.what;
  EXPECT_EQ(At("gwRewardRect").y, c.panelY) << c.what;
}

// The middle row shows that the two rules treat 0.65 differently: the panel already takes its wide
// height of -230, but the banner does not wait yet. Only a ratio above 0.65 adds the second.
INSTANTIATE_TEST_SUITE_P(Aspect, WinStreakBanner,
                         ::testing::Values(StreakCase{"phone 0.5625", {540, 960}, -300, 0},
                                           StreakCase{"exactly 0.65", {650, 1000}, -230, 0},
                                           StreakCase{"tablet 0.75", {1536, 2048}, -230, 1}),
                         CaseWhat());

}  // namespace
}  // namespace sf::test
