// The win-rate difficulty adjustment of the player's spinner.
#include <gtest/gtest.h>

#include "game/combat/WinRateAdjustment.h"

namespace sf {
namespace {

// Checks how the share of recent wins chooses the bonus added to the spinner's speed and strength.
// Defaults gives the base values and step tables, History builds a list of results, and both go
// through RecentWinRate and PlayerTuning. With these tables a lower rate earns a larger bonus.
Controllers Defaults() {
  Controllers c;
  c.maxSpeed = 5;
  c.strong = 500;
  c.power = 6000;
  c.impactDur = 0.2f;
  c.playerImpactAdd = 100;
  c.winDiffgamesCount = 15;
  c.winDiffAddMaxSpeed = std::vector<WinDiffStep>{{30, 1}, {60, 0.75f}, {80, 0.5f}, {100, 0.25f}};
  c.winDiffAddStrong = std::vector<WinDiffStep>{{30, 700}, {60, 550}, {80, 400}, {100, 200}};
  return c;
}

// The wins go last, where the rate looks first: History(1, 8) is seven losses, then a win. Wins
// must not exceed total, or the index wraps.
std::vector<std::string> History(int wins, int total) {
  std::vector<std::string> h(static_cast<size_t>(total), "0");
  for (int i = 0; i < wins; ++i) h[static_cast<size_t>(total - 1 - i)] = "1";
  return h;
}

struct Case {
  std::vector<std::string> history;
  int rate;
  float speed;
  float strong;
};

TEST(WinRateAdjustment, FollowsTheDefaultTables) {
  // Rate 40 takes the steps at 60: 5 + 0.75 and 500 + 550.
  const Case cases[] = {
      {History(10, 14), 0, 6, 1200},       // fewer than 15 results
      {History(6, 15), 40, 5.75f, 1050},   // w = 40
      {History(7, 15), 47, 5.75f, 1050},   // 46.67 rounds to 47: perc 60 for both
      {History(12, 15), 80, 5.5f, 700},    // speed takes perc >= 80, strength perc > 80
      {History(15, 15), 100, 5.25f, 500},  // no strength entry above 100
      {History(0, 15), 0, 6, 1200},
  };
  Controllers c = Defaults();
  for (const Case& k : cases) {
    EXPECT_EQ(RecentWinRate(k.history, 15), k.rate);
    SpinnerTuning t = PlayerTuning(c, k.history);
    EXPECT_FLOAT_EQ(t.maxSpeed, k.speed) << k.rate;
    EXPECT_FLOAT_EQ(t.strong, k.strong) << k.rate;
    EXPECT_EQ(t.power, 6000);
    EXPECT_FLOAT_EQ(t.impactDur, 0.2f);
    EXPECT_EQ(t.impactToAdd, 100);
  }
}

TEST(WinRateAdjustment, OnlyTheLastResultsCountAndHalvesRoundToEven) {
  std::vector<std::string> h = History(1, 8);
  // If these counted, the rate would be 21 of 28, or 75.
  h.insert(h.begin(), 20, "1");  // old wins beyond the window
  EXPECT_EQ(RecentWinRate(h, 8), 12) << "1/8 = 12.5 rounds to 12";
  EXPECT_EQ(RecentWinRate(History(3, 8), 8), 38) << "37.5 rounds to 38";
}

TEST(WinRateAdjustment, PercAbove100IsNeverChosenAndTheFirstOfEqualsWins) {
  std::vector<WinDiffStep> table{{150, 9}, {50, 2}, {50, 3}};
  EXPECT_EQ(WinRateBonus(table, 40, false), 2);
  // True asks for a perc strictly above the rate, so both entries at 50 drop out.
  EXPECT_EQ(WinRateBonus(table, 50, true), 0);
  EXPECT_EQ(WinRateBonus(table, 50, false), 2);
}

}  // namespace
}  // namespace sf
