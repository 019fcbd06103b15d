// The offers of the game-over screen paid with a rewarded video: one more life
// (revive) and skipping the level, with the time scale, the state, the
// streaks and the scene reloads they lead to.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/MatchFixture.h"

namespace sf::test {
namespace {

// Loses a match and then follows a way out of the game-over screen: revive, retry, scene change or
// skipped level. ads->Finish plays the end of the rewarded video, with true for a reward and false
// for closing early. Two clocks matter after a revive: the spinner settles in game time, then the
// countdown runs in real time while the world is frozen. A scene reload is recognised by a game
// manager with a new id. Clock checks allow one and a half frames of kFrame, because time moves in
// whole frames.
constexpr double kFrame = 1.0 / 60.0;

class LostMatch : public MatchFixture {
 protected:
  /// A player on a win streak of 4 and a lose streak of 1 loses a match.
  void LoseMatch() {
    Store().SetInt(K::Prefs::WinStreak, 4);
    Store().SetInt(K::Prefs::LoseStreak, 1);
    Boot();
    PlayToStart();
    GameManager::GameOver();
    // These two values are the baseline for the tests that call this helper: a later streak of 4
    // can then only come from the revive, and a lose streak of 0 only from the skip.
    ASSERT_EQ(SavedInt(K::Prefs::WinStreak), 0);
    ASSERT_EQ(SavedInt(K::Prefs::LoseStreak), 2);
  }
  /// Runs frames until a requested reload has happened: the scene's exit transition covers the
  /// screen first (about 0.55 s), so this waits up to 2 s of frames. True once a new game manager is there.
  bool Reloaded(ObjectId before) {
    // The null test covers frames in which no manager exists. Ids are compared rather than
    // addresses, since a new object may be placed where the old one was.
    auto replaced = [before] { return GameManager::Instance() && GameManager::Instance()->Id() != before; };
    for (int frame = 0; frame < 120 && !replaced(); ++frame) game.Step();
    return replaced();
  }
};

// --- revive -----------------------------------------------------------------------------

TEST_F(LostMatch, RewardedReviveRunsTheWorldBrieflyThenResumesAfterThreeSeconds) {
  LoseMatch();
  Gm().Revive();
  EXPECT_EQ(TimeScale(), 0.0f) << "the game stands still while the video plays";
  EXPECT_EQ(screens->calls.back(), "ReviveUsed");
  EXPECT_EQ(ads->shown, 1);
  EXPECT_EQ(GameManager::GetGameState(), GameState::Over);
  double beforeVideo = GetClock().Time();
  // A real second passes during the video while game time must not move at all.
  game.RunRealtime(1.0);
  EXPECT_DOUBLE_EQ(GetClock().Time(), beforeVideo);

  // The checks below run without stepping a frame, so the reward has to take effect inside this
  // call.
  ads->Finish(true);
  EXPECT_EQ(TimeScale(), 1.0f);
  EXPECT_EQ(GameManager::GetGameState(), GameState::Pause);
  EXPECT_EQ(player->revives, 1);
  EXPECT_EQ(SavedInt(K::Prefs::WinStreak), 4) << "the lost streak comes back";
  EXPECT_EQ(SavedInt(K::Prefs::LoseStreak), 2) << "the loss still counts";
  EXPECT_EQ(SavedWins(), (std::vector<std::string>{"0"}));
  EXPECT_TRUE(Sent(K::Analytics::Revive_RV));

  // The spinner settles for 0.4 s of game time...
  double gameAtReward = GetClock().Time(), realAtReward = GetClock().UnscaledTime();
  // The limit of 600 frames, 10 s, keeps a freeze that does not come from hanging the test. The
  // check after the loop then reports it.
  for (int i = 0; i < 600 && TimeScale() > 0; ++i) game.Step();
  EXPECT_NEAR(GetClock().Time() - gameAtReward, 0.4, 1.5 * kFrame);
  EXPECT_EQ(GameManager::GetGameState(), GameState::Pause);

  // ...then the world stands still until 3 s of real time have passed.
  double frozenAt = GetClock().Time();
  for (int i = 0; i < 600 && GameManager::GetGameState() != GameState::Start; ++i) {
    game.Step();
    // Checked after every step, including the one that enters Start, so even a single frame of
    // movement during the freeze fails.
    ASSERT_DOUBLE_EQ(GetClock().Time(), frozenAt);
  }
  EXPECT_EQ(GameManager::GetGameState(), GameState::Start);
  EXPECT_NEAR(GetClock().UnscaledTime() - realAtReward, 3.0, 1.5 * kFrame);
  EXPECT_EQ(TimeScale(), 1.0f);
  game.RunFor(0.5);
  EXPECT_EQ(GameManager::GetGameState(), GameState::Start);
}

struct RefusedCase {
  const char* name;
  bool videoAvailable;
};

class RefusedRevive : public LostMatch, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedRevive, ReloadsTheSceneWithTheLossKept) {
  LoseMatch();
  ads->available = GetParam().videoAvailable;
  // The id must be taken before Revive, since the refusal leads to a new manager and Gm() would
  // then return that one.
  ObjectId lostMatch = Gm().Id();
  Gm().Revive();
  // With no video available the refusal happens inside Revive itself, so there is nothing to
  // finish.
  if (GetParam().videoAvailable) ads->Finish(false);

  EXPECT_EQ(TimeScale(), 1.0f);
  EXPECT_TRUE(Reloaded(lostMatch));
  EXPECT_EQ(GameManager::GetGameState(), GameState::Idle);
  EXPECT_EQ(player->revives, 0);
  EXPECT_FALSE(Sent(K::Analytics::Revive_RV));
  EXPECT_EQ(SavedInt(K::Prefs::WinStreak), 0);
  EXPECT_EQ(SavedInt(K::Prefs::LoseStreak), 2);
  EXPECT_EQ(SavedWins(), (std::vector<std::string>{"0"}));
}

INSTANTIATE_TEST_SUITE_P(Revive, RefusedRevive,
                         ::testing::Values(RefusedCase{"NoVideo", false}, RefusedCase{"ClosedEarly", true}),
                         [](const auto& param) { return std::string(param.param.name); });

struct CountdownEndCase {
  const char* name;
  bool everyBotFell;  // while the player was out: the spawner declares the win on revival
  GameState ends;     // the match's end, come during the countdown
  std::vector<std::string> wins;
  int winStreak;
};

class EndedDuringTheCountdown : public LostMatch, public ::testing::WithParamInterface<CountdownEndCase> {};

TEST_P(EndedDuringTheCountdown, IsNotTakenBackIntoPlay) {
  const CountdownEndCase& c = GetParam();
  // Stands in for the spawner: entering Start with no bot left declares the win.
  int botsLeft = 3;
  std::vector<GameState> heard;
  Store().SetInt(K::Prefs::WinStreak, 4);
  Boot();
  GameManager::AddOnGameStateListener(ListenerKey::Tagged(this, 1), [&](GameState s) {
    heard.push_back(s);
    // If the countdown set Start again with no bot left, this would declare a further win.
    // botsLeft is still 3 when play first starts, so that Start passes without one.
    if (s == GameState::Start && botsLeft == 0) GameManager::GameWon();
  });
  PlayToStart();
  GameManager::GameOver();
  if (c.everyBotFell) botsLeft = 0;
  Gm().Revive();
  ads->Finish(true);
  // The match is ended right after the reward, while the state is Pause and the countdown has yet
  // to run out.
  if (c.ends == GameState::Won) {
    GameManager::GameWon();  // the spawner declares the win on revival
  } else {
    GameManager::GameOver();  // the revived spinner is out again before play resumes
  }
  ASSERT_EQ(GameManager::GetGameState(), c.ends);

  heard.clear();
  // 3.5 s carry the test past the 3 s at which the countdown would otherwise resume play.
  game.RunRealtime(3.5);
  EXPECT_EQ(GameManager::GetGameState(), c.ends);
  EXPECT_TRUE(heard.empty()) << "the countdown's end must not set Start again";
  EXPECT_EQ(SavedWins(), c.wins);
  // The revive first gives back the streak of 4. A win then makes it 5 and adds "1" to the
  // history, while a second loss puts it back to 0 and adds no second "0".
  EXPECT_EQ(SavedInt(K::Prefs::WinStreak), c.winStreak);
  EXPECT_EQ(TimeScale(), 1.0f);
  // The listener refers to local variables of this test, so it is taken off before they go out of
  // scope.
  GameManager::RemoveOnGameStateListener(ListenerKey::Tagged(this, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Revive, EndedDuringTheCountdown,
    ::testing::Values(CountdownEndCase{"WonWhileThePlayerWasOut", true, GameState::Won, {"0", "1"}, 5},
                      CountdownEndCase{"LostAgain", false, GameState::Over, {"0"}, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(LostMatch, LostAgainAfterTheReviveItIsStillOneLostMatch) {
  LoseMatch();
  Gm().Revive();
  ads->Finish(true);
  game.RunRealtime(3.5);
  ASSERT_EQ(GameManager::GetGameState(), GameState::Start);
  std::vector<GameState> heard;
  GameManager::AddOnGameStateListener(ListenerKey::Tagged(this, 1), [&](GameState s) { heard.push_back(s); });
  // LoseMatch and the revive have left their own screen calls; clearing them makes the comparison
  // below cover the second ending alone.
  screens->calls.clear();

  GameManager::GameOver();
  EXPECT_EQ(GameManager::GetGameState(), GameState::Over);
  EXPECT_EQ(heard, (std::vector<GameState>{GameState::Over})) << "the screens end the match again";
  EXPECT_EQ(screens->calls, (std::vector<std::string>{"Rank"}));
  EXPECT_EQ(SavedWins(), (std::vector<std::string>{"0"})) << "one match, one result";
  EXPECT_EQ(*GameManager::GetWins(), (std::vector<std::string>{"0"}));
  // The first loss raised the streak from 1 to 2. Booking the second ending as well would make it
  // 3.
  EXPECT_EQ(SavedInt(K::Prefs::LoseStreak), 2) << "one more lost match, not two";
  EXPECT_EQ(SavedInt(K::Prefs::WinStreak), 0) << "the streak the revive gave back is lost again";
  EXPECT_EQ(GameManager::CachedWinStreak(), 4);
  auto events = Events();
  EXPECT_EQ(std::count(events.begin(), events.end(), K::Analytics::level_fail), 1);
  GameManager::RemoveOnGameStateListener(ListenerKey::Tagged(this, 1));

  // The reload has the next match read the history from the store, which shows that the saved copy
  // holds one result as well as the one in memory.
  Reload();
  ASSERT_NE(GameManager::GetWins(), nullptr);
  EXPECT_EQ(*GameManager::GetWins(), (std::vector<std::string>{"0"})) << "the next match reads one result";
}

// --- leaving a match ----------------------------------------------------------------------

TEST_F(LostMatch, RetryStartsTheSceneAgain) {
  LoseMatch();
  ObjectId lostMatch = Gm().Id();
  Gm().Retry();
  EXPECT_TRUE(Reloaded(lostMatch));
  EXPECT_EQ(GameManager::GetGameState(), GameState::Idle);
  EXPECT_EQ(*GameManager::GetWins(), (std::vector<std::string>{"0"})) << "the loss stays recorded";
}

TEST_F(LostMatch, ChangeSceneRestoresTheTimeScaleAndLoadsTheNamedScene) {
  LoseMatch();
  // Pausing sets the time scale to 0, which gives ChangeScene something to restore. The scale is
  // checked before any frame is stepped, so it has to be back as soon as the call returns.
  Gm().Pause();
  ObjectId lostMatch = Gm().Id();
  Gm().ChangeScene(Scenes::GameName);
  EXPECT_EQ(TimeScale(), 1.0f);
  EXPECT_TRUE(Reloaded(lostMatch));
}

// --- skip level -------------------------------------------------------------------------

TEST_F(LostMatch, RewardedSkipClearsTheLoseStreakAdvancesAndReloads) {
  LoseMatch();
  ObjectId lostMatch = Gm().Id();
  Gm().SkipLevel();
  EXPECT_EQ(ads->shown, 1);
  EXPECT_EQ(spawner->skips, 0) << "nothing happens before the video is watched";
  // Unlike a revive, asking for a skip does not freeze the game while the video is showing.
  EXPECT_EQ(TimeScale(), 1.0f);

  ads->Finish(true);
  EXPECT_EQ(SavedInt(K::Prefs::LoseStreak), 0);
  // The advance is observed as one counted call on the spawner, so a reward that advanced twice
  // would fail too.
  EXPECT_EQ(spawner->skips, 1);
  EXPECT_TRUE(Sent(K::Analytics::Skip_level_RV));
  EXPECT_TRUE(Reloaded(lostMatch));
  EXPECT_EQ(GameManager::GetGameState(), GameState::Idle);
}

class UnpaidSkip : public LostMatch, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(UnpaidSkip, ChangesNothing) {
  LoseMatch();
  ads->available = GetParam().videoAvailable;
  ObjectId lostMatch = Gm().Id();
  auto events = Events();
  Gm().SkipLevel();
  if (GetParam().videoAvailable) ads->Finish(false);

  // Reloaded runs its full 120 frames here before returning false. That is well over the 0.55 s of
  // the exit transition, so a reload started by mistake would have finished by then.
  EXPECT_FALSE(Reloaded(lostMatch));
  game.Step();
  EXPECT_EQ(Gm().Id(), lostMatch);
  EXPECT_EQ(GameManager::GetGameState(), GameState::Over);
  EXPECT_EQ(SavedInt(K::Prefs::LoseStreak), 2);
  EXPECT_EQ(spawner->skips, 0);
  // The comparison with the earlier list shows that a skip without reward reports nothing, not
  // even the attempt.
  EXPECT_EQ(Events(), events);
  EXPECT_EQ(TimeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Skip, UnpaidSkip,
                         ::testing::Values(RefusedCase{"NoVideo", false}, RefusedCase{"ClosedEarly", true}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace sf::test
