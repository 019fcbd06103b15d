// The win-rate difficulty adjustment: a player who has been losing gets a
// faster, stronger spinner. It reads the recent results and the tuning
// record; the player's spinner applies the result when it starts.
#pragma once

#include <string>
#include <vector>

#include "game/services/Controllers.h"

namespace sf {

struct SpinnerTuning {
  float maxSpeed = 0;
  float strong = 0;
  float power = 0;
  float impactDur = 0;
  float impactToAdd = 0;
};

/// Percentage of wins among the last `gamesCount` results, rounded half to even; 0 with fewer results.
int RecentWinRate(const std::vector<std::string>& wins, int gamesCount);
/// The bonus of the entry with the smallest perc that is >= rate (or > rate when `strictlyAbove`),
/// perc above 100 never chosen, the first of equals; 0 when none qualifies.
float WinRateBonus(const std::vector<WinDiffStep>& table, int rate, bool strictlyAbove);
/// The player's spinner values for this match.
SpinnerTuning PlayerTuning(const Controllers& c, const std::vector<std::string>& wins);

}  // namespace sf
