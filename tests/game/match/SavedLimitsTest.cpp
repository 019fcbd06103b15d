// Saved progress at the very ends of what the store can hold: a launch and a
// won and a lost match read every saved number clamped to its range and
// count on without overflowing (the sanitizer build would abort on any
// overflow), and the home screen never shows a mission below 1.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/MemorySettingsStore.h"
#include "game/combat/PlayersSpawner.h"
#include "game/match/GameManager.h"
#include "game/match/SavedNumbers.h"
#include "tests/support/MatchFixture.h"

namespace sf::test {
namespace {

// Seeds the listed counters, choices and times with one extreme value per case, then plays a
// launch, a won match and a lost one on top of them. After each match the counters are compared
// with the min and max of their own SavedInt record, so a changed range needs no edit here, while
// a new counter is covered only once it is in this table. The last test calls the reading, adding
// and parsing helpers directly on a memory store.
const SavedInt kCounters[] = {K::Prefs::SessionCount, K::Prefs::WinStreak, K::Prefs::HighestWinStreak,
                              K::Prefs::LoseStreak,   K::Prefs::Kills,     K::Prefs::Stars,
                              K::Prefs::MissionId,    K::Prefs::Coins};
const std::string kPackSeen = K::Prefs::CoinsAdSeenFor(5000);
const std::string kPackTime = K::Prefs::CoinsAdSeenTimeFor(5000);

struct LimitCase {
  const char* name;
  int number;        // every saved whole number
  const char* time;  // every saved time
};

class SavedLimits : public MatchFixture, public ::testing::WithParamInterface<LimitCase> {
 protected:
  void SaveEverywhere() {
    // The sf:: picks the record type; inside the fixture the plain name finds the inherited
    // SavedInt method.
    for (const sf::SavedInt& r : kCounters) Store().SetInt(r.key, GetParam().number);
    for (const auto& key : {K::Prefs::Platform, K::Prefs::PlatformColor, K::Prefs::SpinnerGFX})
      Store().SetInt(key, GetParam().number);
    Store().SetInt(kPackSeen, GetParam().number);
    Store().SetString(K::Prefs::SpinForWinTime, GetParam().time);
    Store().SetString(kPackTime, GetParam().time);
  }
  // A key that was never written reads as its fallback and is then held to the same range.
  void ExpectEverySavedNumberInRange() {
    for (const sf::SavedInt& r : kCounters) {
      const int value = Store().GetInt(r.key, r.fallback);
      EXPECT_GE(value, r.min) << r.key;
      EXPECT_LE(value, r.max) << r.key;
    }
  }
};

TEST_P(SavedLimits, ALaunchAndTwoMatchesCountOnInsideTheRanges) {
  SaveEverywhere();
  Boot();
  EXPECT_GE(PlayersSpawner::GetMissionId(), 1) << "missions start at 1";
  // The launch clamps the saved count to at least 1 and stores one more: INT_MIN, -1 and 0 all
  // give 2, INT_MAX - 1 gives INT_MAX, and INT_MAX stays.
  EXPECT_EQ(Store().GetInt(K::Prefs::SessionCount, 0), GetParam().number == INT_MAX ? INT_MAX
                                                       : GetParam().number < 1      ? 2
                                                                                    : GetParam().number + 1);
  Gm().Play();
  game.RunFor(2.4);
  GameManager::Kills(1);
  GameManager::GameWon();
  game.RunFor(2.5);  // the end screen credits the reward
  ExpectEverySavedNumberInRange();

  Gm().Retry();
  game.RunFor(1.5);
  Gm().Play();
  game.RunFor(2.4);
  GameManager::GameOver();
  game.RunFor(2);
  ExpectEverySavedNumberInRange();
  // The fallback of -1 makes a streak that was never written fail. Counting up from INT_MIN
  // without clamping first would fail too.
  EXPECT_GE(Store().GetInt(K::Prefs::LoseStreak, -1), 1);
}

INSTANTIATE_TEST_SUITE_P(Limits, SavedLimits,
                         ::testing::Values(LimitCase{"IntMax", INT_MAX, "9223372036854775807"},
                                           LimitCase{"IntMin", INT_MIN, "-9223372036854775808"},
                                           LimitCase{"MinusOne", -1, "-1"}, LimitCase{"Zero", 0, "0"},
                                           LimitCase{"BeyondInt64", INT_MAX - 1, "99999999999999999999999"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SavedNumbers, ASavedValueOutsideItsRangeIsClampedAndLogged) {
  MemorySettingsStore store;
  store.SetInt(K::Prefs::MissionId, -1);
  LogCapture log;
  EXPECT_EQ(ReadSaved(store, K::Prefs::MissionId), 1);
  EXPECT_TRUE(log.Contains("Saved \"MissionId\" is -1"));
  // Nothing is saved for Kills yet, so the count starts from 0.
  EXPECT_EQ(AddToSaved(store, K::Prefs::Kills, 1), 1);
  store.SetInt(K::Prefs::Kills, INT_MAX);
  EXPECT_EQ(AddToSaved(store, K::Prefs::Kills, 1), INT_MAX) << "a lifetime count at the top stays there";
  EXPECT_EQ(SaturatingAdd(INT_MIN, -1), INT_MIN);
  // A time outside the range is pulled to its nearer end, 0 or kLatestTime, while text with a
  // stray character gives no value at all.
  EXPECT_EQ(ParseSavedTime("t", "-9223372036854775808"), 0);
  EXPECT_EQ(ParseSavedTime("t", "9223372036854775807"), Saved::kLatestTime);
  EXPECT_EQ(ParseSavedTime("t", "12x"), std::nullopt);
}

}  // namespace
}  // namespace sf::test
