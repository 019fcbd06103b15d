// The shared constant tables: what a fresh installation reads, the owned-skins
// default, the coin-offer keys and the wall clock.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/MemorySettingsStore.h"
#include "game/match/K.h"
#include "tests/support/CaseName.h"

namespace sf {
namespace {

// Checks the K tables and clock against literal values. The fresh-install tests read through a
// MemorySettingsStore that nothing has written to, so the value that comes back is the fallback
// handed in, and a changed fallback fails here. The remaining tests cover the composed coin-offer
// keys, the cut from a time point to whole seconds, and the replaceable time source. That source
// is shared state inside K, so the test that replaces it has to put the wall clock back when it
// ends.
struct FreshInt {
  const char* key;
  int def;
  int expected;
};

// A new player: 500 coins, skin 0 selected, mission 1, the first platform and
// colour, every switch on, no consent answer yet, no streaks.
const FreshInt kFreshInts[] = {
    {K::Prefs::Coins.key, K::Prefs::Coins.fallback, 500},
    {K::Prefs::SpinnerGFX.key, K::Prefs::SpinnerGFX.fallback, 0},
    {K::Prefs::MissionId.key, K::Prefs::MissionId.fallback, 1},
    {K::Prefs::Platform.key, K::Prefs::Platform.fallback, 0},
    {K::Prefs::PlatformColor.key, K::Prefs::PlatformColor.fallback, 0},
    {K::Prefs::Sound.key, K::Prefs::Sound.fallback, 1},
    {K::Prefs::Music.key, K::Prefs::Music.fallback, 1},
    {K::Prefs::Vibrate.key, K::Prefs::Vibrate.fallback, 1},
    {K::Prefs::gdpr.key, K::Prefs::gdpr.fallback, -1},
    {K::Prefs::SessionCount.key, K::Prefs::SessionCount.fallback, 1},
    {K::Prefs::WinStreak.key, K::Prefs::WinStreak.fallback, 0},
    {K::Prefs::LoseStreak.key, K::Prefs::LoseStreak.fallback, 0},
    {K::Prefs::Kills.key, K::Prefs::Kills.fallback, 0},
};

class FreshInstallInt : public ::testing::TestWithParam<FreshInt> {};

TEST_P(FreshInstallInt, ReadsTheStartingValue) {
  MemorySettingsStore store;
  EXPECT_EQ(store.GetInt(GetParam().key, GetParam().def), GetParam().expected) << GetParam().key;
}

// The preference key doubles as the test name. GoogleTest wants such names unique and made of
// letters, digits or underscores, so a new row needs a key that fits and is not listed yet.
INSTANTIATE_TEST_SUITE_P(K, FreshInstallInt, ::testing::ValuesIn(kFreshInts),
                         [](const auto& param) { return std::string(param.param.key); });

TEST(KFreshInstall, StringsAreTheStartingValues) {
  MemorySettingsStore store;
  EXPECT_EQ(store.GetString(K::Prefs::Name, K::Prefs::Name.fallback), "Player");
  EXPECT_EQ(store.GetString(K::Prefs::Wins, K::Prefs::Wins.fallback), "[]");
  EXPECT_EQ(store.GetString(K::Prefs::SpinForWinTime, K::Prefs::SpinForWinTime.fallback), "0");
  // The key carries the pack amount, but the fallback comes from the shared CoinsAdSeenTime entry,
  // so packs of different amounts can start from the same "0".
  EXPECT_EQ(store.GetString(K::Prefs::CoinsAdSeenTimeFor(5000), K::Prefs::CoinsAdSeenTime.fallback), "0");
}

// STREQ compares the characters. The keys are C strings, and a plain EXPECT_EQ would compare their
// addresses.
TEST(KFreshInstall, FieldsNamedUnlikeTheirKeysUseTheSavedNames) {
  // Saved progress of existing players lives under these exact names.
  EXPECT_STREQ(K::Prefs::PurchsedSpinners.key, "PurchasedSpinners");
  EXPECT_STREQ(K::Prefs::gdpr.key, "GDPR");
}

TEST(KFreshInstall, OwnedSkinsDefaultIsSkinsZeroAndOne) {
  MemorySettingsStore store;
  std::string text = store.GetString(K::Prefs::PurchsedSpinners, K::Prefs::PurchsedSpinners.fallback);
  EXPECT_EQ(text, "[\"0\", \"1\"]");  // the space after the comma is part of the saved text
  // The last argument turns exceptions off: unreadable text gives a discarded value, is_array() is
  // then false, and the ASSERT stops the test before the loop.
  auto parsed = nlohmann::json::parse(text, nullptr, false);
  ASSERT_TRUE(parsed.is_array());
  std::vector<int> owned;
  // The ids are saved as texts, hence the step through std::string and stoi. A bare number in the
  // list would make get<std::string>() throw.
  for (auto& item : parsed) owned.push_back(std::stoi(item.get<std::string>()));
  EXPECT_EQ(owned, (std::vector<int>{0, 1}));
}

TEST(KCoinOfferKeys, AreBuiltFromThePackAmount) {
  EXPECT_EQ(K::Prefs::CoinsAdSeenFor(5000), "CoinsAdSeen5000");
  EXPECT_EQ(K::Prefs::CoinsAdSeenTimeFor(5000), "CoinsAdSeenTime5000");
  EXPECT_EQ(K::Prefs::CoinsAdSeenFor(250), "CoinsAdSeen250");
  // 1 is a prefix of 10, so this pair would collide if the key held just part of the amount.
  EXPECT_NE(K::Prefs::CoinsAdSeenFor(1), K::Prefs::CoinsAdSeenFor(10));
}

struct EpochCase {
  const char* name;
  long long millis;
  int64_t seconds;
};

class SecondsSinceEpoch : public ::testing::TestWithParam<EpochCase> {};

// The cut goes toward zero on both sides of the epoch: 1999 ms gives 1 and -1500 ms gives -1,
// where rounding down would give -2. Likewise -900 ms gives 0, not -1.
TEST_P(SecondsSinceEpoch, CutsTheFractionOff) {
  std::chrono::system_clock::time_point moment{std::chrono::milliseconds(GetParam().millis)};
  EXPECT_EQ(K::SecondsSinceEpoch(moment), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(K, SecondsSinceEpoch,
                         ::testing::Values(EpochCase{"Zero", 0, 0}, EpochCase{"UnderASecond", 900, 0},
                                           EpochCase{"OneSecond", 1000, 1},
                                           EpochCase{"JustUnderTwoSeconds", 1999, 1},
                                           EpochCase{"NegativeUnderASecond", -900, 0},
                                           EpochCase{"NegativeOneAndAHalf", -1500, -1},
                                           EpochCase{"LargeWithMillis", 1'700'000'000'999LL, 1'700'000'000}),
                         test::CaseName());

/// Puts the wall clock back when a test that replaced it ends.
struct TimeSourceGuard {
  // Being a destructor, this also runs when a test leaves early. The source set by the test refers
  // to one of its local variables and must not be called after the test has ended.
  ~TimeSourceGuard() { K::SetTimeSource(nullptr); }
};

TEST(KTime, FollowsTheTimeSourceAndReturnsToTheWallClock) {
  TimeSourceGuard guard;
  int64_t fake = 1'234'567;
  K::SetTimeSource([&fake] { return fake; });
  EXPECT_EQ(K::Time(), 1'234'567);
  // Moving the variable without setting the source again shows that K::Time() asks the source on
  // each call: 1,234,567 becomes 1,238,167.
  fake += 3600;
  EXPECT_EQ(K::Time(), 1'234'567 + 3600);

  K::SetTimeSource(nullptr);
  // The two readings bracket the call to K::Time(). An exact comparison could fail when the second
  // changes between two calls; this range still holds then.
  int64_t before = K::SecondsSinceEpoch(std::chrono::system_clock::now());
  int64_t now = K::Time();
  int64_t after = K::SecondsSinceEpoch(std::chrono::system_clock::now());
  EXPECT_GE(now, before);
  EXPECT_LE(now, after);
}

}  // namespace
}  // namespace sf
