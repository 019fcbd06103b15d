// The shipped simulated ad network with its on-screen video, played through
// the game's adapter as a player meets it: a video that becomes ready after a
// short load, the overlay with its countdown running in real time, the close
// button before and after the reward, the play-testing modes, a flaky network
// that never leaves a caller without its result, and a revive whose video
// fails.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Button.h"
#include "game/match/UiPress.h"
#include "tests/game/economy/EconomyFixture.h"
#include "tests/support/CaseName.h"

namespace sf {
namespace {

using test::EconomyFixture;

// Plays videos of the simulated network through the adapter and its overlay, with the real
// countdown and close button. A test first lets a video load, then shows it and either waits in
// real time, taps, or makes the video fail. The results vector shows when the caller hears back
// and how often.
class SimulatedVideos : public EconomyFixture {
 protected:
  void SetUp() override { Boot(); }
  bool Show(std::vector<bool>& results) {
    return Ads::ShowRewardAd([&results](bool watched) { results.push_back(watched); });
  }
  // A missing button counts as unusable, so a test that expects false passes for either reason;
  // the later expectation of true proves that the button exists.
  bool FreeCoinsButtonUsable() {
    Button* button = Ui().addCoinByAdButton.Get();
    return button && button->interactable;
  }
};

TEST_F(SimulatedVideos, AVideoBecomesReadyAfterItsLoadAndTheHomeScreenHearsOfIt) {
  EXPECT_FALSE(Ads::IsRewardAdLoaded());
  EXPECT_FALSE(FreeCoinsButtonUsable());
  LetVideoLoad();
  EXPECT_TRUE(Ads::IsRewardAdLoaded());
  EXPECT_TRUE(FreeCoinsButtonUsable());
}

TEST_F(SimulatedVideos, AVideoWatchedToTheEndPaysEvenWhileTheGameIsFrozen) {
  LetVideoLoad();
  std::vector<bool> results;
  ASSERT_TRUE(Show(results));
  game.Step();
  EXPECT_TRUE(Shown("videoCloseButton"));
  EXPECT_EQ(Text("videoCountdownText"), "Reward in 5");
  EXPECT_EQ(Events(), std::vector<std::string>{"rewarded_video_shown"});

  // Frozen before the countdown has got anywhere, so whatever progress follows comes from real
  // time.
  game.GetWorld().GetClock().SetTimeScale(0);  // as a revive freezes the match
  // About 2.5 seconds of the video remain, and the countdown rounds up to 3. The 2.6 seconds run
  // next end just past the reward.
  game.RunRealtime(SimulatedAdNetwork::kVideoSeconds - 2.5);
  EXPECT_EQ(Text("videoCountdownText"), "Reward in 3");
  game.RunRealtime(2.6);
  EXPECT_EQ(Text("videoCountdownText"), "Reward earned!");
  EXPECT_TRUE(results.empty()) << "the result comes with the close";
  // Nobody taps here: the overlay closes by itself this long after the reward, and that close
  // delivers the result.
  game.RunRealtime(SimulatedAdNetwork::kCloseAfterReward + 0.1);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(Element("videoCloseButton"), nullptr) << "the overlay is gone";
  EXPECT_EQ(Count("rewarded_closed_no_reward"), 0);

  game.GetWorld().GetClock().SetTimeScale(1);
  LetVideoLoad();
  EXPECT_TRUE(Ads::IsRewardAdLoaded()) << "the next video loaded";
}

TEST_F(SimulatedVideos, TheCloseButtonBeforeTheEndEarnsNothingAndNeverSteers) {
  LetVideoLoad();
  std::vector<bool> results;
  ASSERT_TRUE(Show(results));
  // Two seconds lie well before the end of the countdown that starts at 5, so this close is an
  // early one.
  game.RunRealtime(2);
  const Node* close = Element("videoCloseButton");
  ASSERT_NE(close, nullptr);
  UiSnapshot s = Describe(*close);
  ASSERT_TRUE(s.reachableAtCenter);
  // Press and release fall in different frames so that the flag can be read while the finger is
  // down. Tap would finish both before returning.
  game.Script().Press(s.screenCenter);
  game.Step();
  EXPECT_TRUE(UiPress::buttonPressed) << "a press on the video is no drag for the spinner";
  game.Script().Release();
  game.Step(3);
  EXPECT_FALSE(UiPress::buttonPressed);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(Count("rewarded_closed_no_reward"), 1);
  EXPECT_EQ(Element("videoCloseButton"), nullptr);
}

TEST_F(SimulatedVideos, TheCloseButtonAfterTheRewardClosesAtOnceWithTheReward) {
  LetVideoLoad();
  std::vector<bool> results;
  ASSERT_TRUE(Show(results));
  // Just past the reward but before the overlay closes by itself, so the button is still there to
  // tap.
  game.RunRealtime(SimulatedAdNetwork::kVideoSeconds + 0.1);
  Tap("videoCloseButton");
  EXPECT_EQ(results, std::vector<bool>{true});
}

// What one mode promises: whether a video can be shown once the load time has passed, and whether
// the reward comes without playing it.
struct ModeCase {
  const char* name;
  SimulatedAdMode mode;
  bool readyAfterLoad;
  bool grantedAtOnce;
};

class SimulatedModes : public SimulatedVideos, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SimulatedModes, EachModeOffersVideosAsItSays) {
  const ModeCase& c = GetParam();
  simulated.SetMode(c.mode);
  LetVideoLoad();
  EXPECT_EQ(Ads::IsRewardAdLoaded(), c.readyAfterLoad);
  std::vector<bool> results;
  // In the instant mode the callback runs inside this call, so the result is there without another
  // frame.
  bool shown = Show(results);
  EXPECT_EQ(shown, c.readyAfterLoad);
  if (c.grantedAtOnce) {
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Element("videoCloseButton"), nullptr) << "no video is played";
  } else {
    // Empty for two reasons: in Ready the video is still playing, in None the show was refused.
    EXPECT_TRUE(results.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, SimulatedModes,
                         ::testing::Values(ModeCase{"Ready", SimulatedAdMode::Ready, true, false},
                                           ModeCase{"None", SimulatedAdMode::None, false, false},
                                           ModeCase{"Instant", SimulatedAdMode::Instant, true, true}),
                         test::CaseName());

TEST_F(SimulatedVideos, AFlakyNetworkFailsSomeVideosButEveryShownVideoReportsOnce) {
  simulated.SetMode(SimulatedAdMode::Flaky);
  // The three times add up to 0.8 seconds, so a shown video is finished within the one second that
  // each attempt runs afterwards.
  simulated.SetTimings(0.2, 0.5, 0.1);
  std::vector<bool> results;
  int shown = 0;
  for (int attempt = 0; attempt < 40; ++attempt) {
    // Waits at most 600 frames for a video, so a network that stopped delivering fails the test
    // and does not hang it.
    for (int frame = 0; frame < 600 && !Ads::IsRewardAdLoaded(); ++frame) game.Step();
    ASSERT_TRUE(Ads::IsRewardAdLoaded()) << "a flaky network still delivers videos";
    if (Show(results)) ++shown;
    game.RunRealtime(1);
  }
  // Refused shows raise neither number, so equal totals mean that no shown video was left without
  // a result and none reported twice overall.
  EXPECT_EQ(static_cast<int>(results.size()), shown);
  int watched = static_cast<int>(std::count(results.begin(), results.end(), true));
  EXPECT_GT(watched, 0);
  EXPECT_LT(watched, shown) << "some shows failed with an error";
}

TEST_F(SimulatedVideos, AReviveWhoseVideoFailsReloadsTheMatchInsteadOfStayingFrozen) {
  LetVideoLoad();
  // The handle turns false once the manager is destroyed, which a plain pointer could not tell.
  Handle<GameManager> first(GameManager::Instance());
  first->Play();
  game.RunFor(2.4);
  ASSERT_EQ(GameManager::GetGameState(), GameState::Start);
  GameManager::GameOver();
  first->Revive();
  // The revive stops game time while its video plays. A failure that did not restore the scale
  // would leave the match standing still.
  EXPECT_EQ(game.GetWorld().GetClock().TimeScale(), 0);
  game.Step();
  ASSERT_TRUE(simulated.IsShowing());
  simulated.FailVideo("playback stopped");
  game.Step(2);
  EXPECT_EQ(game.GetWorld().GetClock().TimeScale(), 1);
  // Stops as soon as the old manager is gone; the limit of 600 frames keeps a missing reload from
  // looping forever.
  for (int frame = 0; frame < 600 && first; ++frame) game.Step();  // the scene transition plays
  EXPECT_FALSE(first) << "the refused revive reloads the scene";
  EXPECT_NE(GameManager::Instance(), nullptr);
  EXPECT_EQ(Element("videoCloseButton"), nullptr);
}

}  // namespace
}  // namespace sf
