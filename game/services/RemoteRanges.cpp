#include "game/services/RemoteRanges.h"

#include <array>
#include <cmath>

namespace sf {

namespace {
// The values and the reasons behind them are in docs/remote-config.md.
// A win-rate row above 100 percent is never chosen (WinRateBonus): a designer
// may write one to switch a row off, and the table's other rows still count.
constexpr double kNeverChosenPerc = 2147483647;
constexpr std::array kRanges{
    RemoteRange{"coin_packs", 1, 1000000, 1, 8},
    RemoteRange{"coin_prices", 1, 100, 1, 8},
    RemoteRange{"coin_timer", 0, 10080, 1, 8},
    RemoteRange{"spinner_prices", 0, 10000000, 1, 64},
    RemoteRange{"ad_margin", 0, 10000000, 1, 64},
    RemoteRange{"camFov", 20, 120},
    RemoteRange{"camAngle", 0, 90},
    RemoteRange{"camPosY", 0, 100},
    RemoteRange{"camPosZ", -100, 100},
    RemoteRange{"initCamPos", -500, 500, 3, 3},
    RemoteRange{"initCamAngle", -360, 360, 3, 3},
    RemoteRange{"platformSize", 20, 45, 1, 64},
    RemoteRange{"enemyImpactAdd", 0, 300},
    RemoteRange{"playerImpactAdd", 0, 300},
    RemoteRange{"winDiffGamesCount", 1, 50},
    RemoteRange{"winDiffMaxSpeed", 0, 0, 1, 10},
    RemoteRange{"winDiffMaxSpeed.perc", 0, kNeverChosenPerc},
    RemoteRange{"winDiffMaxSpeed.val", 0, 3},
    RemoteRange{"winDiffStrong", 0, 0, 1, 10},
    RemoteRange{"winDiffStrong.perc", 0, kNeverChosenPerc},
    RemoteRange{"winDiffStrong.val", 0, 1000},
    RemoteRange{"spinnerData.power", 4000, 12000},
    RemoteRange{"spinnerData.maxSpeed", 3, 10},
    RemoteRange{"spinnerData.strong", 250, 1500},
    RemoteRange{"spinnerData.impactDur", 0.1, 0.5},
    RemoteRange{"spinnerData.rotationSpeed", 0, 5000},
    RemoteRange{"numPlayers", 2, 11, 1, 100},
};
}  // namespace

// Matches the full name, so a member is looked up as "winDiffStrong.val". The plain
// "winDiffStrong" row is useful for its count of 1 to 10 entries; its 0 to 0 value range would
// refuse a member's 700. The pointer leads into the static table and stays valid.
const RemoteRange* RemoteRangeOf(std::string_view key) {
  for (const RemoteRange& range : kRanges)
    if (range.key == key) return &range;
  return nullptr;
}

bool InRemoteRange(std::string_view key, double value) {
  // Comes before the lookup because a key without a row would otherwise accept NaN or infinity.
  if (!std::isfinite(value)) return false;
  const RemoteRange* range = RemoteRangeOf(key);
  return !range || range->Holds(value);
}

}  // namespace sf
