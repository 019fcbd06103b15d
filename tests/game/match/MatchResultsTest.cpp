// How a match starts and ends: the lead-in before play, the bookkeeping of a
// lost and a won match (results history, streaks, analytics, sounds), the
// endings that must be ignored, the kill total and a saved history that
// cannot be read.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/CaseName.h"
#include "tests/support/MatchFixture.h"

namespace sf::test {
namespace {

// --- the lead-in ----------------------------------------------------------------

using MatchStart = MatchFixture;
using MatchEnd = MatchFixture;

// Drives matches through GameManager and compares what they leave in the settings store, the
// analytics events, the played sounds and the screen calls. The tests seed preferences first, then
// call Boot, then usually PlayToStart, and end the match by calling GameOver or GameWon directly.
// Listeners copy what is already booked at the moment a state is announced, which pins the order:
// a loss is announced before it is booked, a win after. Reload begins the next match on the same
// saved data.
TEST_F(MatchStart, PlayEntersStartAfterTwoPointThreeSecondsOfGameTime) {
  Store().SetInt(K::Prefs::MissionId, 7);
  Boot();
  Gm().Play();
  // 2.25 s stops 0.05 s short of the 2.3 s lead-in, and the next 0.1 s ends at 2.35 s, just past
  // it. The margins keep the test independent of which exact frame crosses the limit.
  game.RunFor(2.25);
  EXPECT_EQ(GameManager::GetGameState(), GameState::Idle);
  EXPECT_FALSE(Sent(K::Analytics::level_started, {{"level", "7"}}));

  game.RunFor(0.1);
  EXPECT_EQ(GameManager::GetGameState(), GameState::Start);
  EXPECT_TRUE(Sent(K::Analytics::level_started, {{"level", "7"}}));
  // Comparing the whole list also proves that level_started is sent once and that nothing else is
  // reported during the lead-in.
  EXPECT_EQ(Events(), (std::vector<std::string>{K::Analytics::level_started}));
}

TEST_F(MatchStart, TheLeadInStandsStillWhileGameTimeIsFrozen) {
  Boot();
  Gm().Play();
  Gm().Pause();  // time scale 0
  // Four real seconds are well beyond 2.3 s, so a lead-in counted in real time would have reached
  // Start here.
  game.RunRealtime(4);
  EXPECT_EQ(GameManager::GetGameState(), GameState::Idle);

  GetClock().SetTimeScale(1);
  game.RunFor(2.35);
  EXPECT_EQ(GameManager::GetGameState(), GameState::Start);
}

// --- the results history ----------------------------------------------------------

struct HistoryCase {
  const char* name;
  size_t saved;      // results already in the history
  bool oldestStays;  // is the oldest ("1") still there after one more result?
  size_t expectedSize;
};

class ResultsHistory : public MatchFixture, public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(ResultsHistory, KeepsTheFiftyLatestResults) {
  std::vector<std::string> wins(GetParam().saved, "0");
  // front() needs at least one element, so a case with saved = 0 is not allowed here.
  wins.front() = "1";  // the oldest result is the only win
  SaveWins(wins);
  Boot();
  PlayToStart();
  GameManager::GameOver();

  std::vector<std::string> saved = SavedWins();
  ASSERT_EQ(saved.size(), GetParam().expectedSize);
  // With 49 saved results the loss makes 50 and the "1" stays in front. With 50 the loss pushes
  // the "1" out, so the size stays 50 and the front becomes "0".
  EXPECT_EQ(saved.front() == "1", GetParam().oldestStays);
  EXPECT_EQ(saved.back(), "0");
  // The list in memory and the saved text have to be trimmed alike, otherwise the current match
  // and the next one would see different histories.
  EXPECT_EQ(*GameManager::GetWins(), saved);
}

INSTANTIATE_TEST_SUITE_P(Match, ResultsHistory,
                         ::testing::Values(HistoryCase{"OneBelowFull", 49, true, 50},
                                           HistoryCase{"Full", 50, false, 50}),
                         CaseName());

TEST_F(MatchEnd, HistoryIsSavedOldestFirstAsAJsonListOfTexts) {
  Boot();
  PlayToStart();
  GameManager::GameWon();
  // The reload makes the second result join a list read back from the store, so reading and
  // writing are both exercised.
  Reload();
  EXPECT_EQ(*GameManager::GetWins(), (std::vector<std::string>{"1"}));
  PlayToStart();
  GameManager::GameOver();
  // This compares raw text: the results are JSON strings, not numbers, and the list is written
  // without spaces. The UnreadableHistory cases show that a list of numbers is rejected on
  // reading.
  EXPECT_EQ(Store().GetString(K::Prefs::Wins, ""), R"(["1","0"])");
}

// --- endings that change nothing ------------------------------------------------------

struct IgnoredCase {
  // The endings are plain function pointers, which static functions such as GameManager::GameOver
  // convert to without a capturing wrapper.
  const char* name;
  void (*first)();
  void (*second)();
  GameState stays;
};

class IgnoredEnding : public MatchFixture, public ::testing::WithParamInterface<IgnoredCase> {};

TEST_P(IgnoredEnding, LeavesStateHistoryStreaksSoundAndAnalyticsAlone) {
  Store().SetInt(K::Prefs::WinStreak, 2);
  Store().SetInt(K::Prefs::LoseStreak, 1);
  Boot();
  PlayToStart();
  GetParam().first();
  game.RunFor(1.0);  // the first ending's sound has played by now

  // The snapshot is taken after the first ending has fully settled. The water drop of a loss comes
  // 0.9 s late, so an earlier snapshot would blame that sound on the second ending.
  auto wins = SavedWins();
  auto events = Events();
  auto played = Played();
  int winStreak = SavedInt(K::Prefs::WinStreak), loseStreak = SavedInt(K::Prefs::LoseStreak);
  int highest = SavedInt(K::Prefs::HighestWinStreak);
  int cached = GameManager::CachedWinStreak();
  size_t screenCalls = screens->calls.size();
  std::vector<GameState> heard;
  // Registered after the first ending, so heard can hold nothing but states announced by the
  // second one.
  GameManager::AddOnGameStateListener(ListenerKey::Tagged(this, 1), [&](GameState s) { heard.push_back(s); });

  GetParam().second();
  // A second of game time gives a delayed sound of the ignored ending time to show up.
  game.RunFor(1.0);

  EXPECT_EQ(GameManager::GetGameState(), GetParam().stays);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(SavedWins(), wins);
  EXPECT_EQ(*GameManager::GetWins(), wins);
  EXPECT_EQ(Events(), events);
  EXPECT_EQ(Played(), played);
  // In WonAfterLost the first ending has already turned the seeded streaks 2 and 1 into 0 and 2.
  // The late win must leave them so, rather than make them 1 and 0.
  EXPECT_EQ(SavedInt(K::Prefs::WinStreak), winStreak);
  EXPECT_EQ(SavedInt(K::Prefs::LoseStreak), loseStreak);
  EXPECT_EQ(SavedInt(K::Prefs::HighestWinStreak), highest);
  EXPECT_EQ(GameManager::CachedWinStreak(), cached);
  EXPECT_EQ(screens->calls.size(), screenCalls);
}

INSTANTIATE_TEST_SUITE_P(Match, IgnoredEnding,
                         ::testing::Values(IgnoredCase{"WonAfterLost", GameManager::GameOver,
                                                       GameManager::GameWon, GameState::Over},
                                           IgnoredCase{"LostAfterWon", GameManager::GameWon,
                                                       GameManager::GameOver, GameState::Won},
                                           IgnoredCase{"LostAgainWhileOver", GameManager::GameOver,
                                                       GameManager::GameOver, GameState::Over}),
                         [](const auto& param) { return std::string(param.param.name); });

// --- a lost match -----------------------------------------------------------------------

TEST_F(MatchEnd, LostMatchEndsTheWinStreakAndRaisesTheLoseStreak) {
  Store().SetInt(K::Prefs::WinStreak, 4);
  Store().SetInt(K::Prefs::LoseStreak, 1);
  Store().SetInt(K::Prefs::MissionId, 3);
  Boot();
  PlayToStart();

  // Listeners hear Over before the match is booked.
  size_t winsWhenTold = 99;
  // The starting values 99, -1 and false are ones the checks below reject, so the test also fails
  // when the listener is not called for Over.
  int streakWhenTold = -1;
  bool rankedFirst = false;
  GameManager::AddOnGameStateListener(ListenerKey::Tagged(this, 1), [&](GameState s) {
    if (s != GameState::Over) return;
    winsWhenTold = GameManager::GetWins()->size();
    streakWhenTold = SavedInt(K::Prefs::WinStreak);
    // The list must equal exactly one "Rank" at this moment: the rank screen was called before
    // this listener ran, and nothing else was.
    rankedFirst = screens->calls == std::vector<std::string>{"Rank"};
  });
  GameManager::GameOver();

  EXPECT_EQ(GameManager::GetGameState(), GameState::Over);
  EXPECT_EQ(winsWhenTold, 0u);
  EXPECT_EQ(streakWhenTold, 4);
  EXPECT_TRUE(rankedFirst);
  EXPECT_EQ(SavedWins(), (std::vector<std::string>{"0"}));
  EXPECT_EQ(SavedInt(K::Prefs::WinStreak), 0);
  EXPECT_EQ(SavedInt(K::Prefs::LoseStreak), 2);
  // The saved streak is already 0, but the cached one keeps the 4 from before the loss. A rewarded
  // revive relies on this value to give the streak back.
  EXPECT_EQ(GameManager::CachedWinStreak(), 4);
  EXPECT_TRUE(Sent(K::Analytics::level_fail, {{"level", "3"}}));
}

// --- a won match -------------------------------------------------------------------------

struct HighestCase {
  const char* name;
  int highestBefore;
  int highestAfter;
};

class WonMatch : public MatchFixture, public ::testing::WithParamInterface<HighestCase> {};

TEST_P(WonMatch, RaisesTheStreakClearsTheLoseStreakAndKeepsTheBest) {
  Store().SetInt(K::Prefs::WinStreak, 2);
  Store().SetInt(K::Prefs::LoseStreak, 3);
  Store().SetInt(K::Prefs::HighestWinStreak, GetParam().highestBefore);
  Store().SetInt(K::Prefs::MissionId, 5);
  Boot();
  PlayToStart();

  // The match is booked before listeners hear Won (the spawner advances the mission then).
  std::vector<std::string> winsWhenTold;
  int streakWhenTold = -1;
  GameManager::AddOnGameStateListener(ListenerKey::Tagged(this, 1), [&](GameState s) {
    if (s != GameState::Won) return;
    // Dereferencing copies the list, so the check below sees it as it was when Won was announced,
    // not as it is after GameWon returns.
    winsWhenTold = *GameManager::GetWins();
    streakWhenTold = SavedInt(K::Prefs::WinStreak);
  });
  GameManager::GameWon();

  EXPECT_EQ(GameManager::GetGameState(), GameState::Won);
  EXPECT_EQ(winsWhenTold, (std::vector<std::string>{"1"}));
  EXPECT_EQ(streakWhenTold, 3);
  EXPECT_EQ(SavedWins(), (std::vector<std::string>{"1"}));
  EXPECT_EQ(SavedInt(K::Prefs::WinStreak), 3);
  EXPECT_EQ(SavedInt(K::Prefs::LoseStreak), 0);
  // The new streak is 2 + 1 = 3 and the best is the larger of the two: 0, 2 and 3 all end at 3,
  // while 5 stays 5.
  EXPECT_EQ(SavedInt(K::Prefs::HighestWinStreak), GetParam().highestAfter);
  EXPECT_TRUE(Sent(K::Analytics::level_victory, {{"level", "5"}}));
}

INSTANTIATE_TEST_SUITE_P(Match, WonMatch,
                         ::testing::Values(HighestCase{"FirstStreak", 0, 3},
                                           HighestCase{"BelowNewStreak", 2, 3},
                                           HighestCase{"EqualToNewStreak", 3, 3},
                                           HighestCase{"AboveNewStreak", 5, 5}),
                         CaseName());

// --- sounds of the endings --------------------------------------------------------------

struct EndingSoundCase {
  const char* name;
  int soundPref;  // -1: never saved
  bool won;
  bool plays;
};

class EndingSound : public MatchFixture, public ::testing::WithParamInterface<EndingSoundCase> {};

TEST_P(EndingSound, PlaysOnlyWhileSoundIsOn) {
  // A negative value leaves the key out of the store, so this case depends on the fallback of the
  // Sound preference, which is 1.
  if (GetParam().soundPref >= 0) Store().SetInt(K::Prefs::Sound, GetParam().soundPref);
  Boot();
  PlayToStart();
  if (GetParam().won) {
    GameManager::GameWon();
  } else {
    GameManager::GameOver();
    // 0.85 s is just before the drop at 0.9 s and the further 0.1 s ends just after it, so both a
    // drop that comes too early and one that comes too late fail.
    game.RunFor(0.85);
    EXPECT_TRUE(Played().empty()) << "the water drop comes 0.9 s after the fall";
    game.RunFor(0.1);
  }
  if (!GetParam().plays) {
    // Silence right after the ending proves little for a delayed sound, so the muted cases wait
    // another second before the second check.
    game.RunFor(1.0);
    EXPECT_TRUE(Played().empty());
    return;
  }
  ASSERT_EQ(Played().size(), 1u);
  if (GetParam().won) {
    // rfind with position 0 can match only at the start, which makes this a prefix test. The
    // number after "levelWin" varies from win to win, so it is not compared.
    EXPECT_EQ(Played()[0].rfind("levelWin", 0), 0u) << Played()[0];
  } else {
    EXPECT_EQ(Played()[0], "waterDrop");
  }
}

// WonUnknownValue shows that the switch is not a test for non-zero: a saved 2 keeps the win silent
// just as 0 does.
INSTANTIATE_TEST_SUITE_P(Match, EndingSound,
                         ::testing::Values(EndingSoundCase{"LostNeverSaved", -1, false, true},
                                           EndingSoundCase{"LostOn", 1, false, true},
                                           EndingSoundCase{"LostOff", 0, false, false},
                                           EndingSoundCase{"WonOn", 1, true, true},
                                           EndingSoundCase{"WonOff", 0, true, false},
                                           EndingSoundCase{"WonUnknownValue", 2, true, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(MatchEnd, WinClipIsPickedAmongTheSceneWinClips) {
  Boot();
  const std::set<std::string> clips{"levelWin1", "levelWin2", "levelWin3"};
  std::set<std::string> heard;
  // If the three clips are equally likely, the chance that one is missing after 30 wins is about 3
  // * (2/3)^30, or roughly 1 in 64,000. Fewer rounds would make the final comparison fail by
  // chance more often.
  for (int match = 0; match < 30; ++match) {
    PlayToStart();
    GameManager::GameWon();
    ASSERT_FALSE(Played().empty());
    EXPECT_TRUE(clips.count(Played().back())) << Played().back();
    heard.insert(Played().back());
    // A match takes one ending, and a second GameWon in the same match could be ignored, so each
    // round needs a fresh scene.
    Reload();
  }
  EXPECT_EQ(heard, clips) << "every clip comes up in 30 wins";
}

// --- kills -------------------------------------------------------------------------------

TEST_F(MatchEnd, EachKillShowsTheRunningCountAndAddsOneToTheTotal) {
  Store().SetInt(K::Prefs::Kills, 10);
  Boot();
  PlayToStart();
  GameManager::Kills(1);
  GameManager::Kills(2);
  GameManager::Kills(3);
  EXPECT_EQ(screens->calls, (std::vector<std::string>{"Kills 1", "Kills 2", "Kills 3"}));
  // The argument is just the number to show. The total grows by one per call, 10 + 3 = 13; adding
  // the arguments would give 16.
  EXPECT_EQ(SavedInt(K::Prefs::Kills), 13);
}

// --- a saved history that cannot be read ---------------------------------------------------

struct UnreadableCase {
  const char* name;
  const char* saved;
};

class UnreadableHistory : public MatchFixture, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableHistory, StartsEmptyWithAWarningAndIsOverwrittenByTheNextResult) {
  Store().SetString(K::Prefs::Wins, GetParam().saved);
  // The capture has to exist before Boot, because the history is read and the warning logged while
  // booting.
  LogCapture log;
  Boot();
  EXPECT_TRUE(GameManager::GetWins()->empty());
  EXPECT_TRUE(log.Contains("\"Wins\"")) << "a log line names the unreadable key";
  PlayToStart();
  GameManager::GameOver();
  // The unreadable text is replaced as a whole; nothing of it is merged into the new list.
  EXPECT_EQ(Store().GetString(K::Prefs::Wins, ""), R"(["0"])");
}

// Several of these are valid JSON of the wrong shape. In MixedTextAndNumber one bad element
// discards the entire list, and the readable "1" is not rescued.
INSTANTIATE_TEST_SUITE_P(Match, UnreadableHistory,
                         ::testing::Values(UnreadableCase{"NotJson", "not json"},
                                           UnreadableCase{"Numbers", "[1,0,1]"},
                                           UnreadableCase{"MixedTextAndNumber", R"(["1",0])"},
                                           UnreadableCase{"Object", R"({"1":"0"})"},
                                           UnreadableCase{"SingleText", R"("1")"},
                                           UnreadableCase{"Unclosed", "[\"1\""}),
                         CaseName());

}  // namespace
}  // namespace sf::test
