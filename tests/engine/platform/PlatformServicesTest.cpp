// Game services, game analytics, haptics, the shared completion queue and the
// bundle the app owns.
#include "engine/core/Log.h"
#include "engine/platform/PendingCallbacks.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/StandInGameAnalytics.h"
#include "engine/platform/StandInGameServices.h"
#include "engine/platform/StandInHaptics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sf {
namespace {

TEST(PendingCallbacks, PumpRunsOnlyWhatWasPostedBeforeIt) {
  PendingCallbacks pending;
  std::vector<int> order;
  pending.Post([&] {
    order.push_back(1);
    // Posted while Pump is running, so it waits for the next one: the first Pump gives {1, 2}, the
    // second adds 3. A callback that reposts itself therefore cannot trap Pump in a loop.
    pending.Post([&] { order.push_back(3); });
  });
  pending.Post([&] { order.push_back(2); });
  pending.Post(nullptr);
  EXPECT_EQ(pending.Count(), 2u) << "an empty callback is not queued";
  pending.Pump();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  pending.Pump();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(pending.Count(), 0u);
}

TEST(StandInGameServices, SignInSucceedsOnTheNextPump) {
  LogCapture log;
  StandInGameServices services;
  std::vector<bool> results;
  services.SignIn([&](bool ok) { results.push_back(ok); });
  EXPECT_TRUE(results.empty());
  // The state changes with the completion, not with the request.
  EXPECT_FALSE(services.IsSignedIn());
  EXPECT_TRUE(log.Contains("Game services: signing in"));

  services.Pump();
  EXPECT_EQ(results, (std::vector<bool>{true}));
  EXPECT_TRUE(services.IsSignedIn());
  EXPECT_TRUE(log.Has("Game services: signed in"));

  // A repeated sign-in still answers true, but the log count stays at 1: that line marks the
  // change of state.
  services.SignIn([&](bool ok) { results.push_back(ok); });
  services.Pump();
  EXPECT_EQ(results, (std::vector<bool>{true, true}));
  EXPECT_EQ(log.Count("Game services: signed in"), 1u);
}

TEST(StandInGameAnalytics, InitialisesOnceAndSaysSo) {
  LogCapture log;
  StandInGameAnalytics analytics;
  EXPECT_FALSE(analytics.IsInitialized());
  analytics.Initialize();
  analytics.Initialize();
  EXPECT_TRUE(analytics.IsInitialized());
  EXPECT_EQ(log.Count("Game analytics initialised"), 1u);
}

TEST(StandInHaptics, CountsEachKindAndNothingWhileDisabled) {
  LogCapture log;
  StandInHaptics haptics;
  Haptics& pulses = haptics;  // the game only sees the interface
  EXPECT_TRUE(pulses.IsEnabled());
  pulses.Light();
  pulses.Light();
  pulses.Warning();
  EXPECT_EQ(haptics.Count(HapticPulse::Light), 2);
  EXPECT_EQ(haptics.Count(HapticPulse::Warning), 1);
  EXPECT_EQ(haptics.Count(HapticPulse::Failure), 0);
  EXPECT_TRUE(log.Has("Haptics: light pulse"));

  pulses.SetEnabled(false);
  // Drops the lines of the earlier pulses, so the empty log below speaks for the disabled ones
  // alone.
  log.Clear();
  pulses.Light();
  pulses.Warning();
  pulses.Failure();
  EXPECT_FALSE(pulses.IsEnabled());
  EXPECT_EQ(haptics.Count(HapticPulse::Light), 2);
  EXPECT_EQ(haptics.Count(HapticPulse::Warning), 1);
  EXPECT_EQ(haptics.Count(HapticPulse::Failure), 0);
  EXPECT_TRUE(log.Lines().empty());

  pulses.SetEnabled(true);
  pulses.Failure();
  EXPECT_EQ(haptics.Count(HapticPulse::Failure), 1);
}

TEST(PlatformServices, StandInsArePumpedTogether) {
  PlatformServices services = PlatformServices::MakeStandIns();
  // ASSERT, because the lines below dereference these pointers.
  ASSERT_TRUE(services.storeReview && services.gameServices && services.gameAnalytics && services.haptics);
  bool signedIn = false, ticket = false;
  services.gameServices->SignIn([&](bool ok) { signedIn = ok; });
  services.storeReview->RequestReviewInfo(
      [&](const std::string& e, const ReviewInfo& i) { ticket = e.empty() && i.IsValid(); });
  services.Pump();
  EXPECT_TRUE(signedIn);
  EXPECT_TRUE(ticket);
}

// Has no expectation: it passes when Pump returns from a default-constructed bundle without
// crashing.
TEST(PlatformServices, PumpSkipsMissingServices) {
  PlatformServices services;
  services.Pump();
}

}  // namespace
}  // namespace sf
