// SavedNumbers: the whole numbers of the player's progress with the range each
// may hold. The store is outside input (an old build, a hand edit or a damaged
// file may have put anything there), so a saved number is read clamped to its
// range, with one log line when it had to be, and counters grow by saturating
// additions: a lifetime count at the top of its range stays there.
#pragma once

#include <climits>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/match/K.h"

namespace sf {

class SettingsStore;

struct SavedRange {
  const char* key;
  int fallback;  ///< the value of an absent key
  int min;
  int max;
};

namespace Saved {
inline constexpr SavedRange SessionCount{K::Prefs::SessionCount, K::Defaults::SessionCount, 1, INT_MAX};
inline constexpr SavedRange WinStreak{K::Prefs::WinStreak, K::Defaults::Zero, 0, INT_MAX};
inline constexpr SavedRange HighestWinStreak{K::Prefs::HighestWinStreak, K::Defaults::Zero, 0, INT_MAX};
inline constexpr SavedRange LoseStreak{K::Prefs::LoseStreak, K::Defaults::Zero, 0, INT_MAX};
inline constexpr SavedRange Kills{K::Prefs::Kills, K::Defaults::Zero, 0, INT_MAX};
inline constexpr SavedRange Stars{K::Prefs::Stars, K::Defaults::Zero, 0, INT_MAX};
inline constexpr SavedRange MissionId{K::Prefs::MissionId, K::Defaults::MissionId, 1, INT_MAX};
inline constexpr SavedRange Coins{K::Prefs::Coins, K::Defaults::Coins, 0, INT_MAX};
/// Counters of videos watched towards a coin pack (the key is CoinsAdSeen + the pack amount).
inline constexpr SavedRange CoinsAdSeen{K::Prefs::CoinsAdSeen, K::Defaults::Zero, 0, INT_MAX};
/// The last second the game's clock can show: 9999-12-31 23:59:59 UTC.
inline constexpr int64_t kLatestTime = 253402300799LL;
}  // namespace Saved

/// `a + b`, held at the ends of the int range instead of overflowing.
int SaturatingAdd(int a, int b);
/// The saved number of `range` (under `key` when given, else the range's own key), clamped
/// to the range; a value outside it is logged.
int ReadSaved(const SettingsStore& store, const SavedRange& range, std::string_view key = {});
/// Adds `delta` to the saved number (saturating, kept in the range), stores it and returns it.
int AddToSaved(SettingsStore& store, const SavedRange& range, int delta);
/// A saved time (whole UTC seconds in decimal) clamped to 0 .. Saved::kLatestTime, with a log
/// line naming `key` when it had to be; nothing when `text` is not a whole number.
std::optional<int64_t> ParseSavedTime(std::string_view key, std::string_view text);

}  // namespace sf
