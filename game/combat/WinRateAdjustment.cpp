/*
 * Turns the recent win percentage into the player's start values. PlayerTuning computes the rate
 * once and looks it up in two step tables, adding what it finds to the base speed cap and
 * strength.
 */
#include "game/combat/WinRateAdjustment.h"

#include <cmath>

namespace sf {

int RecentWinRate(const std::vector<std::string>& wins, int gamesCount) {
  // Checking the size first also keeps the unsigned subtraction below from wrapping around when
  // there are too few results.
  if (gamesCount <= 0 || wins.size() < static_cast<size_t>(gamesCount)) return 0;
  int ones = 0;
  for (size_t i = wins.size() - static_cast<size_t>(gamesCount); i < wins.size(); ++i)
    if (wins[i] == "1") ++ones;
  // Round half to even, as the tuning tables expect (7 of 15 -> 47).
  return static_cast<int>(std::nearbyint(static_cast<double>(ones) / gamesCount * 100.0));
}

float WinRateBonus(const std::vector<WinDiffStep>& table, int rate, bool strictlyAbove) {
  const WinDiffStep* best = nullptr;
  for (const WinDiffStep& step : table) {
    if (step.perc > 100) continue;
    // With percs 20, 47 and 80, a rate of 47 picks 47 for the speed cap but 80 for strength.
    bool qualifies = strictlyAbove ? step.perc > rate : step.perc >= rate;
    if (qualifies && (!best || step.perc < best->perc)) best = &step;
  }
  return best ? best->val : 0.0f;
}

SpinnerTuning PlayerTuning(const Controllers& c, const std::vector<std::string>& wins) {
  int rate = RecentWinRate(wins, c.winDiffgamesCount);
  static const std::vector<WinDiffStep> kNone;
  SpinnerTuning t;
  t.maxSpeed = c.maxSpeed + WinRateBonus(c.winDiffAddMaxSpeed ? *c.winDiffAddMaxSpeed : kNone, rate, false);
  t.strong = c.strong + WinRateBonus(c.winDiffAddStrong ? *c.winDiffAddStrong : kNone, rate, true);
  t.power = c.power;
  t.impactDur = c.impactDur;
  t.impactToAdd = c.playerImpactAdd;
  return t;
}

}  // namespace sf
