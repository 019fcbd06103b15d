// FBAnalytics against a scripted service: start-up, the fetch and its log
// lines, the getters and their cache, queued events, listeners, reloads.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/match/K.h"
#include "game/services/FBAnalytics.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScriptedRemoteConfig.h"

namespace sf {
namespace {

using test::GameHarness;
using test::ScriptedRemoteConfig;

// Runs FBAnalytics in a booted scene against a service whose answers each test sets beforehand.
// Start-up checks the dependencies, hands over the defaults and fetches once; a successful fetch
// is then activated. Until a fetch completes, the getters answer from the store or the defaults
// and events queue by name. Afterwards the getters answer with fetched values, the store is
// updated for the next launch and the queue is sent. Tests that turn autoDeliver off stop between
// Boot and DeliverFetch to look at the first of these states. The FBAnalytics instance survives
// scene reloads, and the listeners must stay consistent with that.
class RemoteConfigTest : public ::testing::Test {
 protected:
  // Registered before any Boot, because start-up already uses the service.
  void SetUp() override { h.GetWorld().SetService<RemoteConfigService>(&service); }
  // Dereferences the instance without a check, so it may be used only once the scene has booted.
  FBAnalytics& Fb() { return *FBAnalytics::Instance(); }

  // Declared before the harness, so it is destroyed after it: the world holds a plain pointer to
  // this service.
  ScriptedRemoteConfig service;
  GameHarness h;
};

TEST_F(RemoteConfigTest, StartUpHandsOverTheTwentyDefaultsAndFetchesOnce) {
  h.Boot();
  // Gives the automatic delivery time to arrive before the counters are read.
  h.Step(2);
  EXPECT_EQ(service.dependencyChecks, 1);
  EXPECT_EQ(service.fetches, 1);
  // Stops the test on a wrong size, since the next lines index into the list.
  ASSERT_EQ(service.defaults.size(), 20u);
  EXPECT_EQ(service.defaults[0].first, "coin_packs");
  EXPECT_EQ(service.defaults[0].second, RemoteValue(R"(["5000","7500","10000","12500"])"));
  EXPECT_EQ(service.settings, (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_TRUE(Fb().initialised);
  EXPECT_EQ(service.activations, 1);

  // A new match reloads the scene: its copy of FBAnalytics removes itself.
  FBAnalytics* first = &Fb();
  h.GetWorld().Scenes().LoadScene(0);
  h.Step(3);
  // The address was taken before the reload, so this shows that the old instance stayed and the
  // scene's new copy went. The fetch count of 1 below shows that the copy started nothing.
  EXPECT_EQ(FBAnalytics::Instance(), first);
  EXPECT_EQ(h.GetWorld().FindBehaviours<FBAnalytics>().size(), 1u);
  EXPECT_EQ(service.fetches, 1);
}

TEST_F(RemoteConfigTest, WithoutDataEveryGetterAnswersTheDefaultAndEventsStayQueued) {
  service.outcome = FetchOutcome::Faulted;
  service.info.lastFetchStatus = LastFetchStatus::Failure;
  service.info.lastFetchFailureReason = FetchFailureReason::Error;
  h.Boot();
  h.Step(2);
  EXPECT_FALSE(Fb().initialised);
  EXPECT_EQ(FBAnalytics::GetNumber(K::RemoteConfig::camFov), 70);
  EXPECT_EQ(FBAnalytics::GetNumber(K::RemoteConfig::camPosZ), -10);
  EXPECT_EQ(FBAnalytics::GetString(K::RemoteConfig::initCamPos), "0,40,0");
  FBAnalytics::LogEvent("a");
  FBAnalytics::LogEvent("b", "level", "3");
  FBAnalytics::LogEvent("c", EventParams{{"x", "1"}});
  // All three forms of LogEvent end in the same queue, in call order, and only the name is kept.
  EXPECT_EQ(Fb().queuedEvents, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(service.events.empty());
  EXPECT_FALSE(h.Store().HasKey(K::RemoteConfig::camFov)) << "the cache is written only with fetched values";
}

TEST_F(RemoteConfigTest, BeforeItsFetchALaunchAnswersFromTheCacheOfTheLastOne) {
  service.autoDeliver = false;
  // Written before Boot, these play the part of values cached by an earlier launch. Both differ
  // from the defaults, so an answer of 90 instead of 70 proves that the cache was read.
  h.Store().SetInt(K::RemoteConfig::camFov, 90);
  h.Store().SetString(K::RemoteConfig::numPlayers, R"(["3"])");
  h.Boot();
  {
    // The inner scope ends this capture before the next one starts, so the later check cannot be
    // met by an earlier line.
    LogCapture log;
    EXPECT_EQ(FBAnalytics::GetNumber(K::RemoteConfig::camFov), 90);
    EXPECT_EQ(FBAnalytics::GetString(K::RemoteConfig::numPlayers), R"(["3"])");
    EXPECT_TRUE(log.Has("[RemoteConfig] camFov saved value: 90"));
  }
  service.fetched[K::RemoteConfig::camFov] = int64_t{65};
  service.DeliverFetch();
  LogCapture log;
  // The fetched 65 now wins over the cached 90, and the store follows.
  EXPECT_EQ(FBAnalytics::GetNumber(K::RemoteConfig::camFov), 65);
  EXPECT_TRUE(log.Has("[RemoteConfig] camFov fetched value: 65"));
  EXPECT_EQ(h.Store().GetInt(K::RemoteConfig::camFov, 0), 65)
      << "fetched values are cached for the next launch";
}

TEST_F(RemoteConfigTest, NumbersBeyond32BitsAreNotWrappedAndBooleansReadOnlyOneAsTrue) {
  // 2^32 + 7 = 4294967303. Cut to 32 bits it would read as 7, which looks plausible; the answer 0
  // shows that it was rejected.
  service.fetched["big"] = int64_t{(int64_t{1} << 32) + 7};
  service.fetched["flag"] = true;
  h.Boot();
  h.Step(2);
  LogCapture log;
  EXPECT_EQ(FBAnalytics::GetNumber("big"), 0) << "the default of a key without one";
  EXPECT_TRUE(log.Contains("Remote value of 'big' is 4294967303, too large"));
  EXPECT_TRUE(FBAnalytics::GetBoolean("flag"));
  // The store has no boolean type in use here, so true is cached as the integer 1.
  EXPECT_EQ(h.Store().GetInt("flag", 0), 1);

  // Before initialisation a boolean key answers from the store: only a stored 1 is true.
  Fb().initialised = false;
  // The key has no built-in default, so one is added as a boolean. Its value is true, so the false
  // answers for 2, 0 and -1 cannot be mistaken for the default.
  Fb().defaults.push_back({"switch", true});
  for (auto [stored, expected] : {std::pair{1, true}, {2, false}, {0, false}, {-1, false}}) {
    h.Store().SetInt("switch", stored);
    EXPECT_EQ(FBAnalytics::GetBoolean("switch"), expected) << stored;
  }
}

TEST_F(RemoteConfigTest, QueuedEventsGoOutByNameInOrderRightAfterTheFetch) {
  // Holding the fetch back opens the window in which events have to queue.
  service.autoDeliver = false;
  h.Boot();
  FBAnalytics::LogEvent("first", "level", "1");
  FBAnalytics::LogEvent("second");
  EXPECT_TRUE(service.events.empty());
  service.DeliverFetch();
  // Compares the complete list, so a lost, repeated or reordered event fails, and stops before
  // events[0] is read if it does.
  ASSERT_EQ(service.EventNames(), (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(service.events[0].params.empty()) << "queued events lose their parameters";
  EXPECT_TRUE(Fb().queuedEvents.empty());
  // Once the fetch is in, events go straight to the service with their parameters in order.
  FBAnalytics::LogEvent("third", EventParams{{"a", "1"}, {"b", "2"}});
  EXPECT_EQ(service.events.back().params, (EventParams{{"a", "1"}, {"b", "2"}}));
}

// Counts its calls, so a listener run twice shows up as 2.
struct Counter : Behaviour {
  int calls = 0;
  void OnFetched() { ++calls; }
};

TEST_F(RemoteConfigTest, ListenersRunOnceOnTheFetchAndALateOneIsNotCalled) {
  service.autoDeliver = false;
  h.Boot();
  auto& early = h.GetWorld().CreateNode("early").AddBehaviour<Counter>();
  FBAnalytics::AddOnDataFetch(&early, &Counter::OnFetched);
  {
    LogCapture log;
    service.DeliverFetch();
    EXPECT_TRUE(log.Has("data fetch callback null: False"));
  }
  EXPECT_EQ(early.calls, 1);
  auto& late = h.GetWorld().CreateNode("late").AddBehaviour<Counter>();
  FBAnalytics::AddOnDataFetch(&late, &Counter::OnFetched);
  // Several frames give a delayed call the chance to arrive; none may, because the listeners ran
  // at delivery.
  h.Step(5);
  EXPECT_EQ(late.calls, 0);
  EXPECT_EQ(early.calls, 1);
}

TEST_F(RemoteConfigTest, ReloadingTheSceneKeepsTheListenerListAndItsOwnListenersTidy) {
  service.autoDeliver = false;
  h.Boot();
  auto& keeper = h.GetWorld().CreateNode("keeper").AddBehaviour<Counter>();
  // Without this the keeper's node would go away with the old scene, and its listener could not be
  // checked after the reload.
  h.GetWorld().DontDestroyOnLoad(keeper.GetNode());
  FBAnalytics::AddOnDataFetch(&keeper, &Counter::OnFetched);
  // The baseline for the reload: a listener left by the old console would give one more, a new
  // console that did not register one fewer.
  size_t before = Fb().OnDataFetch.Count();  // the console's listener and the keeper's
  h.GetWorld().Scenes().LoadScene(0);
  h.Step(2);
  EXPECT_EQ(Fb().OnDataFetch.Count(), before) << "the old console removed itself, the new one added itself";
  service.DeliverFetch();
  EXPECT_EQ(keeper.calls, 1);
  // Reloading while the first fetch is still open must not start a second one.
  EXPECT_EQ(service.fetches, 1);
}

// outcome tells how the fetch call ended; status and reason are what the service reports about its
// last fetch, and the two can disagree. initialised follows the outcome: the throttled case
// completes with a Failure status and still counts as initialised.
struct FetchCase {
  const char* name;
  FetchOutcome outcome;
  LastFetchStatus status;
  FetchFailureReason reason;
  std::vector<std::string> lines;
  bool initialised;
};

class FetchCompleteLines : public ::testing::TestWithParam<FetchCase> {};

TEST_P(FetchCompleteLines, LogsTheOutcomeThenTheLastFetchInformation) {
  const FetchCase& c = GetParam();
  ScriptedRemoteConfig service;
  service.outcome = c.outcome;
  // The two times differ so that mixing them up fails: 1,700,000,000 is the throttle end,
  // 2023-11-14 22:13:20, and 1,600,000,000 the last fetch, 2020-09-13 12:26:40.
  service.info = {c.status, c.reason, 1'700'000'000, 1'600'000'000};
  GameHarness h;
  h.GetWorld().SetService<RemoteConfigService>(&service);
  // Starts before Boot, since the fetch may log during the boot as well as in the steps after it.
  LogCapture log;
  h.Boot();
  h.Step(2);
  std::vector<std::string> seen;
  // Walks the log in order and keeps only expected lines. Unrelated output is ignored, while a
  // missing, repeated or misplaced line makes the lists differ.
  for (const std::string& line : log.Lines())
    for (const std::string& want : c.lines)
      if (line == want) seen.push_back(line);
  EXPECT_EQ(seen, c.lines);
  EXPECT_EQ(FBAnalytics::Instance()->initialised, c.initialised);
  // Activation depends on the reported status, so a completed fetch with a Failure status
  // activates nothing.
  EXPECT_EQ(service.activations, c.status == LastFetchStatus::Success ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, FetchCompleteLines,
    ::testing::Values(FetchCase{"cancelled",
                                FetchOutcome::Cancelled,
                                LastFetchStatus::Pending,
                                FetchFailureReason::Invalid,
                                {"Fetch canceled.", "Latest Fetch call still pending."},
                                false},
                      FetchCase{"faulted",
                                FetchOutcome::Faulted,
                                LastFetchStatus::Failure,
                                FetchFailureReason::Error,
                                {"Fetch encountered an error.", "Fetch failed for unknown reason"},
                                false},
                      FetchCase{
                          "throttled",
                          FetchOutcome::Completed,
                          LastFetchStatus::Failure,
                          FetchFailureReason::Throttled,
                          {"Fetch completed successfully!", "Fetch throttled until 2023-11-14 22:13:20"},
                          true},
                      FetchCase{"invalid",
                                FetchOutcome::Completed,
                                LastFetchStatus::Failure,
                                FetchFailureReason::Invalid,
                                {"Fetch completed successfully!"},
                                true},
                      FetchCase{"success",
                                FetchOutcome::Completed,
                                LastFetchStatus::Success,
                                FetchFailureReason::Invalid,
                                {"Fetch completed successfully!", "data fetch callback null: False",
                                 "Remote data loaded and ready (last fetch time 2020-09-13 12:26:40)."},
                                true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(RemoteConfigStartUp, UnavailableDependenciesLogTheStatusAndNeverFetch) {
  ScriptedRemoteConfig service;
  service.dependencyStatus = DependencyStatus::UnavailableMissing;
  GameHarness h;
  h.GetWorld().SetService<RemoteConfigService>(&service);
  LogCapture log;
  h.Boot();
  // Extra frames give a fetch that must not happen the time to show itself.
  h.Step(3);
  EXPECT_TRUE(log.Contains("UnavailableMissing"));
  EXPECT_EQ(service.fetches, 0);
  FBAnalytics::LogEvent("kept");
  // Only the newest entry is checked, so events queued earlier by the scene do no harm.
  EXPECT_EQ(FBAnalytics::Instance()->queuedEvents.back(), "kept");
}

}  // namespace
}  // namespace sf
