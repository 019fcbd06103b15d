// The rewarded-video adapter against a network the test drives event by
// event: one result per shown video, the video-ready polling in game time
// (one poll however often it is asked), the development behaviour, the debug
// lines and analytics events, a failed video that still reports back, and the
// adapter living across scene loads.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/economy/EconomyFixture.h"

namespace sf {
namespace {

using test::EconomyFixture;

// Walks the rewarded-video adapter through its paths by hand: a test sets `loaded`, shows a video
// through Show, sends events with Emit in the order it wants, then compares the collected results,
// the network's call counters and the analytics names. Emit calls the adapter's handler directly,
// so a result can be checked on the next line without running a frame. The tests about listeners
// also run the game clock, because setting `loaded` sends no event and the adapter has to find the
// video by polling.
class AdsContract : public EconomyFixture {
 protected:
  void SetUp() override { Boot(/*useScripted=*/true); }

  /// Shows a video and records every result it reports.
  bool Show(std::vector<bool>& results) {
    // The callback keeps a reference to the caller's vector, so the vector must outlive the last
    // event emitted. Collecting into a vector makes a double report visible: {true, true} does not
    // equal {true}.
    return Ads::ShowRewardAd([&results](bool watched) { results.push_back(watched); });
  }
  Ads_SDK& Sdk() { return *Ads_SDK::Instance(); }
};

TEST_F(AdsContract, WithNoVideoReadyTheShowIsRefusedSilently) {
  std::vector<bool> results;
  {
    // The inner block limits the capture to the refused show itself; the stray close below may log
    // what it likes.
    LogCapture log;
    EXPECT_FALSE(Show(results));
    EXPECT_TRUE(log.Lines().empty());
  }
  scripted.Emit(AdEventType::Closed);  // a stray close reports nothing either
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(scripted.shows, 0);
  EXPECT_TRUE(Events().empty());
}

TEST_F(AdsContract, AVideoWatchedToTheEndReportsTrueOnceWhenItCloses) {
  scripted.loaded = true;
  std::vector<bool> results;
  LogCapture log;
  ASSERT_TRUE(Show(results));
  EXPECT_EQ(scripted.shows, 1);
  scripted.Emit(AdEventType::Opened);
  EXPECT_EQ(Events(), std::vector<std::string>{"rewarded_video_shown"});
  // The scripted network leaves `loaded` alone on a show unless showTakesTheVideo is set, so the
  // test clears it by hand before the adapter looks for the next video.
  scripted.loaded = false;  // the ready video is the one playing
  scripted.Emit(AdEventType::RewardEarned);
  EXPECT_TRUE(results.empty()) << "the result waits for the close";
  EXPECT_TRUE(Sdk().rewarded);
  EXPECT_FALSE(Sdk().isRVLoaded) << "the next video was asked for when the reward came";
  scripted.Emit(AdEventType::Closed);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(Count("rewarded_closed_no_reward"), 0);

  EXPECT_TRUE(log.Has("RewardVideoDelegate:opened\n"));
  EXPECT_TRUE(log.Has("Rewarded video ad has shown successful."));
  EXPECT_TRUE(log.Has("Rewarded video ad has been played finish, give rewards to the player."));
  EXPECT_TRUE(log.Has("Rewarded video ad has been closed."));
}

TEST_F(AdsContract, AVideoClosedEarlyReportsFalseAndAsksForTheNextVideo) {
  scripted.loaded = true;
  std::vector<bool> results;
  ASSERT_TRUE(Show(results));
  scripted.Emit(AdEventType::Opened);
  scripted.loaded = false;
  // The adapter has already set its handler by now, so the request for the next video is measured
  // as a difference from this count.
  int handlers = scripted.handlersSet;
  scripted.Emit(AdEventType::Closed);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(Events(), (std::vector<std::string>{"rewarded_video_shown", "rewarded_closed_no_reward"}));
  EXPECT_EQ(scripted.handlersSet, handlers + 1) << "the next video is requested";
  EXPECT_FALSE(Sdk().isRVLoaded);

  // The next video becomes ready: the listeners hear of it at the next poll.
  int told = 0;
  // Counts calls that say ready and ignores those that say not ready. The callback refers to the
  // local `told`, so it is removed under the same key before the test ends.
  Ads::OnRVLoaded(ListenerKey::Tagged(this, 1), [&told](bool ready) { told += ready ? 1 : 0; });
  scripted.loaded = true;
  game.RunFor(1.1);
  EXPECT_EQ(told, 1);
  Ads::RemoveOnRVLoaded(ListenerKey::Tagged(this, 1));
}

TEST_F(AdsContract, OfTwoShowsBeforeACloseOnlyTheSecondCallbackHearsTheResult) {
  scripted.loaded = true;
  std::vector<bool> first, second;
  ASSERT_TRUE(Show(first));
  // `loaded` is still true, so this show is accepted too and its callback takes the place of the
  // first one.
  ASSERT_TRUE(Show(second));
  scripted.Emit(AdEventType::RewardEarned);
  scripted.Emit(AdEventType::Closed);
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, std::vector<bool>{true});
}

TEST_F(AdsContract, ARefusedShowLeavesTheVideoOnScreenReportingToItsOwnCaller) {
  scripted.loaded = true;
  std::vector<bool> playing, refused;
  ASSERT_TRUE(Show(playing));
  scripted.loaded = false;  // the video on screen was the one that was ready
  // The refusal must leave the stored callback alone. If it replaced it, `playing` would stay
  // empty and `refused` would receive the true.
  EXPECT_FALSE(Show(refused));
  scripted.Emit(AdEventType::RewardEarned);
  scripted.Emit(AdEventType::Closed);
  EXPECT_EQ(playing, std::vector<bool>{true});
  EXPECT_TRUE(refused.empty()) << "a caller told 'no video' never hears a result";
}

TEST_F(AdsContract, AnErrorAfterTheShowCountsAsNotWatchedExactlyOnce) {
  scripted.loaded = true;
  std::vector<bool> results;
  LogCapture log;
  ASSERT_TRUE(Show(results));
  scripted.loaded = false;
  scripted.Emit(AdEventType::Error, "playback failed");
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_TRUE(log.Has("RewardVideoDelegate:error\nplayback failed"));
  EXPECT_TRUE(log.Has("Rewarded video ad show failed, the error message:playback failed"));
  EXPECT_FALSE(Sdk().isRVLoaded) << "the next video is requested";
  // The error has already settled this show, so the close finds nobody waiting: a second report
  // would make the results {false, false}, and no event for a close without reward is sent.
  scripted.Emit(AdEventType::Closed);  // a network that also closes after its error
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(Count("rewarded_closed_no_reward"), 0);
}

TEST_F(AdsContract, AnErrorWithNoVideoShownIsOnlyLogged) {
  LogCapture log;
  // No show is pending, so there is no caller to report to and nothing to count.
  scripted.Emit(AdEventType::Error, "no fill");
  EXPECT_TRUE(log.Has("Rewarded video ad show failed, the error message:no fill"));
  EXPECT_TRUE(Events().empty());
}

TEST_F(AdsContract, ARewardAfterTheCloseOnlyMarksTheVideoAndAsksForTheNext) {
  scripted.loaded = true;
  std::vector<bool> results;
  ASSERT_TRUE(Show(results));
  scripted.Emit(AdEventType::Closed);
  // Read after the close, which asks for a video itself, so the one extra request below belongs to
  // the late reward alone.
  int handlers = scripted.handlersSet;
  scripted.Emit(AdEventType::RewardEarned);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(Count("rewarded_closed_no_reward"), 1);
  EXPECT_TRUE(Sdk().rewarded);
  EXPECT_EQ(scripted.handlersSet, handlers + 1);
}

TEST_F(AdsContract, WhileNoVideoComesOnePollLooksOnceASecondHoweverOftenScreensAsk) {
  // The looks at the network in 10 s of game time, as the scene stands.
  auto looksIn10s = [this] {
    int before = scripted.loadedQueries;
    game.RunFor(10);
    return scripted.loadedQueries - before;
  };
  const int quiet = looksIn10s();
  // A screen open for a minute asks four times a second (a coin-offer row each).
  for (int second = 0; second < 60; ++second) {
    for (int row = 0; row < 4; ++row) EXPECT_FALSE(Ads::IsRewardAdLoaded());
    game.RunFor(1);
  }
  EXPECT_LE(looksIn10s(), quiet + 1) << "the asks left no polls behind";
  EXPECT_FALSE(Sdk().isRVLoaded);

  // The video that comes at last is still heard of once, at the next poll.
  int told = 0;
  Ads::OnRVLoaded(ListenerKey::Tagged(this, 3), [&told](bool ready) { told += ready ? 1 : 0; });
  scripted.loaded = true;
  game.RunFor(1.1);
  EXPECT_EQ(told, 1);
  Ads::RemoveOnRVLoaded(ListenerKey::Tagged(this, 3));
}

TEST_F(AdsContract, TheDevelopmentNetworkGrantsEveryVideoAtOnce) {
  scripted.grantsEveryVideo = true;
  std::vector<bool> results;
  // `loaded` is still false here, so the yes comes from grantsEveryVideo.
  EXPECT_TRUE(Ads::IsRewardAdLoaded());
  EXPECT_TRUE(Show(results));
  EXPECT_TRUE(Show(results));
  EXPECT_EQ(results, (std::vector<bool>{true, true}));
  // The callbacks ran inside the show calls without the network being asked to play anything,
  // hence no shows and no analytics either.
  EXPECT_EQ(scripted.shows, 0);
  EXPECT_TRUE(Events().empty());
}

TEST_F(AdsContract, WhileGameTimeStandsStillTheListenersHearOfAReadyVideoOnlyAfterItRuns) {
  int told = 0;
  Ads::OnRVLoaded(ListenerKey::Tagged(this, 2), [&told](bool ready) { told += ready ? 1 : 0; });
  // The clock stops before the video becomes ready, so no poll can slip in between the two.
  game.GetWorld().GetClock().SetTimeScale(0);
  scripted.loaded = true;
  game.RunRealtime(3);
  EXPECT_EQ(told, 0);
  EXPECT_TRUE(Ads::IsRewardAdLoaded()) << "the question goes to the network at once";
  game.GetWorld().GetClock().SetTimeScale(1);
  game.RunFor(1.1);
  EXPECT_EQ(told, 1);
  // The video stays loaded through these further polls, and a listener must not be told of it
  // again.
  game.RunFor(3);
  EXPECT_EQ(told, 1) << "once per video";
  Ads::RemoveOnRVLoaded(ListenerKey::Tagged(this, 2));
}

TEST_F(AdsContract, ASceneLoadKeepsTheOneAdapterAndItsListenersOfTheRun) {
  // Both addresses are taken before the load, so the checks below prove that the same objects
  // survived and not just that some adapter exists.
  Ads* facade = Ads::Instance();
  Ads_SDK* sdk = Ads_SDK::Instance();
  Reload();
  // The new scene brings its own copies, as every scene that holds them does.
  Node& copy = game.GetWorld().CreateNode("Ads");
  copy.AddBehaviour<Ads>();
  copy.AddBehaviour<Ads_SDK>();
  game.Step();
  EXPECT_EQ(Ads::Instance(), facade);
  EXPECT_EQ(Ads_SDK::Instance(), sdk);
  EXPECT_EQ(game.GetWorld().FindBehaviours<Ads_SDK>().size(), 1u);
  EXPECT_EQ(game.GetWorld().FindBehaviours<Ads>().size(), 1u);
  // The one initialization dates from the boot: neither the scene load nor the extra copy started
  // the network again.
  EXPECT_EQ(scripted.initializations, 1);
  EXPECT_EQ(game.GetWorld().Find<RewardedVideos>(), static_cast<RewardedVideos*>(facade));
}

}  // namespace
}  // namespace sf
