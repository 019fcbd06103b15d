// What the game scene does each time it starts: counting the starts (and
// asking for a store review once), reading the sound and vibration switches,
// asking for consent until answered, and quitting on the back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Key.h"
#include "engine/platform/GameAnalyticsService.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/ScriptedStoreReview.h"
#include "game/match/Sound.h"
#include "tests/support/CaseName.h"
#include "tests/support/MatchFixture.h"

namespace sf::test {
namespace {

using SceneStart = MatchFixture;

// --- session count ----------------------------------------------------------------

struct SessionCase {
  const char* name;
  int saved;  // -1: never saved
  // The count this start logs and works with; the store then holds one more.
  int read;
};

class SessionCount : public MatchFixture, public ::testing::WithParamInterface<SessionCase> {};

// The saved number belongs to the session to come: a start reads n and stores n + 1. With nothing
// saved it reads 1, so NeverSaved and FirstSession both end at 2.
TEST_P(SessionCount, IsLoggedAndStoredOneHigher) {
  if (GetParam().saved >= 0) Store().SetInt(K::Prefs::SessionCount, GetParam().saved);
  LogCapture log;
  Boot();
  EXPECT_TRUE(log.Has("Session count: " + std::to_string(GetParam().read)));
  EXPECT_EQ(SavedInt(K::Prefs::SessionCount), GetParam().read + 1);
  EXPECT_EQ(Gm().sessionCount, GetParam().read + 1);
}

INSTANTIATE_TEST_SUITE_P(SceneStart, SessionCount,
                         ::testing::Values(SessionCase{"NeverSaved", -1, 1},
                                           SessionCase{"FirstSession", 1, 1},
                                           SessionCase{"NinthSession", 9, 9},
                                           SessionCase{"FortyFirstSession", 41, 41}),
                         CaseName());

// --- review prompt ----------------------------------------------------------------

/// The game scene with a store review whose steps can be made to fail.
class ReviewPrompt : public MatchFixture {
 protected:
  ScriptedStoreReview review;

  // Registered before any scene is loaded, so that the first start already finds this review
  // service.
  ReviewPrompt() { game.GetWorld().SetService<StoreReview>(&review); }
  // The review member is destroyed before the base fixture that owns the game, so the world gets
  // the platform's own service back first. Without this it would keep a pointer to a dead object.
  ~ReviewPrompt() override {
    game.GetWorld().SetService<StoreReview>(game.GetApp().Platform().storeReview.get());
  }
  /// Lets the store answer both steps of a prompt.
  void StoreAnswers() {
    // The launch depends on how the request went, so the two steps are answered one after the
    // other.
    review.Pump();
    review.Pump();
  }
};

TEST_F(ReviewPrompt, ComesAtTheTenthSceneStartAndNeverAgain) {
  Boot();
  StoreAnswers();
  // Holds the running total of requests, one entry per scene start, beginning with the one made by
  // Boot.
  std::vector<int> requestsAfterStart{review.RequestCount()};
  for (int start = 2; start <= 14; ++start) {
    Reload();
    StoreAnswers();
    requestsAfterStart.push_back(review.RequestCount());
  }
  // Entry i is the total after start i + 1: nine zeros, then 1 from the tenth start on. A second
  // request would show up as a 2.
  std::vector<int> expected{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
  EXPECT_EQ(requestsAfterStart, expected);
  EXPECT_EQ(review.LaunchCount(), 1);
  // The first start reads 1 and stores 2, and each later one adds 1, so 14 starts leave 15.
  EXPECT_EQ(SavedInt(K::Prefs::SessionCount), 15);
}

struct ReviewFailure {
  const char* name;
  const char* requestError;
  const char* launchError;
  // A refused request never gets as far as a launch, which gives 0; a card that fails to open
  // still counts as a launch, which gives 1.
  int launches;
};

class FailedReview : public ReviewPrompt, public ::testing::WithParamInterface<ReviewFailure> {};

TEST_P(FailedReview, EndsQuietlyAndIsNotTriedAgain) {
  review.FailRequests(GetParam().requestError);
  review.FailLaunches(GetParam().launchError);
  // Makes the next start the tenth, the one that asks for a review.
  Store().SetInt(K::Prefs::SessionCount, 10);
  Boot();
  StoreAnswers();
  EXPECT_EQ(review.RequestCount(), 1);
  EXPECT_EQ(review.LaunchCount(), GetParam().launches);
  // A failed review must not keep the scene from reaching its idle state.
  EXPECT_EQ(GameManager::GetGameState(), GameState::Idle);

  // The second start reads 11, which is past the tenth, so the failed prompt is not made up for.
  // The count goes 10, 11, 12 as if nothing had failed.
  Reload();
  StoreAnswers();
  EXPECT_EQ(review.RequestCount(), 1);
  EXPECT_EQ(SavedInt(K::Prefs::SessionCount), 12);
}

INSTANTIATE_TEST_SUITE_P(SceneStart, FailedReview,
                         ::testing::Values(ReviewFailure{"TicketRefused", "store unreachable", "", 0},
                                           ReviewFailure{"CardFailed", "", "review card could not open", 1}),
                         [](const auto& param) { return std::string(param.param.name); });

// --- switches ---------------------------------------------------------------------

struct SwitchCase {
  const char* name;
  int vibrate, sound, music;  // -1: never saved
  bool haptics, soundOn, musicOn;
};

// Holds what both switch tests need, so that the plain test further down can use HapticsOn without
// a parameter.
class SwitchReading : public MatchFixture {
 protected:
  bool HapticsOn() { return game.GetWorld().Find<Haptics>()->IsEnabled(); }
};

class Switches : public SwitchReading, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(Switches, AreReadAtSceneStart) {
  const SwitchCase& c = GetParam();
  // A negative entry leaves the key out of the store, so that the start has to use its fallback.
  if (c.vibrate >= 0) Store().SetInt(K::Prefs::Vibrate, c.vibrate);
  if (c.sound >= 0) Store().SetInt(K::Prefs::Sound, c.sound);
  if (c.music >= 0) Store().SetInt(K::Prefs::Music, c.music);
  Boot();
  EXPECT_EQ(HapticsOn(), c.haptics);
  EXPECT_EQ(Sound::soundOn, c.soundOn);
  EXPECT_EQ(Sound::musicOn, c.musicOn);
}

// A missing key means on, but a saved value means on only if it is exactly 1. Values such as 2, 5
// and 7 therefore read as off, and a test for non-zero would break the last case.
INSTANTIATE_TEST_SUITE_P(SceneStart, Switches,
                         ::testing::Values(SwitchCase{"NeverSaved", -1, -1, -1, true, true, true},
                                           SwitchCase{"AllOn", 1, 1, 1, true, true, true},
                                           SwitchCase{"AllOff", 0, 0, 0, false, false, false},
                                           SwitchCase{"Mixed", 0, 1, 0, false, true, false},
                                           SwitchCase{"OnlyOneMeansOn", 2, 5, 7, false, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SwitchReading, AreReadAgainWhenTheSceneStartsAgain) {
  Boot();
  Store().SetInt(K::Prefs::Vibrate, 0);
  Store().SetInt(K::Prefs::Sound, 0);
  // Saving a switch does not touch the running scene by itself; the new values count from the next
  // scene start.
  EXPECT_TRUE(HapticsOn());
  EXPECT_TRUE(Sound::soundOn);
  Reload();
  EXPECT_FALSE(HapticsOn());
  EXPECT_FALSE(Sound::soundOn);
}

// --- consent ----------------------------------------------------------------------

class Consent : public MatchFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(Consent, IsAskedAtEverySceneStartUntilAnsweredAndTheAnswerIsPassedOn) {
  // The fallback marks an open question, so it has to differ from both answers, 0 and 1. Otherwise
  // a player who was never asked would pass for one who declined.
  Store().SetInt(K::Prefs::gdpr, K::Prefs::gdpr.fallback);  // never answered
  Boot();
  EXPECT_EQ(consent->shown, 1);
  Reload();
  EXPECT_EQ(consent->shown, 2);

  bool accepted = GetParam();
  consent->answer(accepted);
  EXPECT_EQ(SavedInt(K::Prefs::gdpr, K::Prefs::gdpr.fallback), accepted ? 1 : 0);
  // Comparing the whole list also proves that the answer was passed on exactly once, although the
  // question was shown twice.
  EXPECT_EQ(ads->consent, std::vector<bool>{accepted});
  EXPECT_EQ(analytics->consent, std::vector<bool>{accepted});

  Reload();
  EXPECT_EQ(consent->shown, 2);
}

INSTANTIATE_TEST_SUITE_P(SceneStart, Consent, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "Accepted" : "Declined"; });

TEST_F(SceneStart, ASavedConsentAnswerIsNotAskedAgain) {
  // 0 is a real answer, declined, and must not be taken for a missing one.
  Store().SetInt(K::Prefs::gdpr, 0);
  Boot();
  EXPECT_EQ(consent->shown, 0);
  EXPECT_TRUE(ads->consent.empty());
}

// --- the rest of the start, and the back key ------------------------------------------

TEST_F(SceneStart, StartsIdleAtSixtyFramesWithGameAnalyticsRunning) {
  // A rate other than 60, so that the 60 expected below can only come from the scene start.
  game.GetWorld().GetClock().SetTargetFrameRate(30);
  // Loads the scene without running a frame, so that the state before the first step can be
  // checked. GameAnalytics becomes initialised only in that step.
  game.Load();
  EXPECT_EQ(GameManager::GetGameState(), GameState::Idle);
  EXPECT_EQ(GetClock().TargetFrameRate(), 60);
  auto* gameAnalytics = game.GetWorld().Find<GameAnalyticsService>();
  EXPECT_FALSE(gameAnalytics->IsInitialized()) << "initialised once every object has started";
  game.Step();
  EXPECT_TRUE(gameAnalytics->IsInitialized());
  EXPECT_TRUE(Gm().canPause);
}

TEST_F(SceneStart, TheBackKeyQuits) {
  Boot();
  game.Step(3);
  EXPECT_FALSE(game.GetApp().QuitRequested());
  // Another key goes first, to show that quitting hangs on Escape and not on just any press. A
  // scripted press is handled in the next step, so each check follows one.
  game.Script().KeyPress(Key::Return);
  game.Step();
  EXPECT_FALSE(game.GetApp().QuitRequested());
  game.Script().KeyPress(Key::Escape);
  game.Step();
  EXPECT_TRUE(game.GetApp().QuitRequested());
}

}  // namespace
}  // namespace sf::test
