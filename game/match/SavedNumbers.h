// SavedNumbers: reading the player's progress through its keys (K::Prefs),
// each with its default and, for a whole number, the range it may hold. The
// store is outside input (an old build, a hand edit or a damaged
// file may have put anything there), so a saved number is read clamped to its
// range, with one log line when it had to be, and counters grow by saturating
// additions: a lifetime count at the top of its range stays there.
#pragma once

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/match/K.h"

namespace sf {

class SettingsStore;

namespace Saved {
/// The last second the game's clock can show: 9999-12-31 23:59:59 UTC.
inline constexpr int64_t kLatestTime = 253402300799LL;
}  // namespace Saved

/// `a + b`, held at the ends of the int range instead of overflowing.
int SaturatingAdd(int a, int b);
/// The saved number of `saved` (stored under `key` when given, else under its own key; its
/// fallback when absent), held to its range; a value outside it is logged.
int ReadSaved(const SettingsStore& store, const SavedInt& saved, std::string_view key = {});
/// The saved text of `saved` (stored under `key` when given, else under its own key; its
/// fallback when absent).
std::string ReadSaved(const SettingsStore& store, const SavedText& saved, std::string_view key = {});
/// Adds `delta` to the saved number (saturating, kept in its range), stores it and returns it.
int AddToSaved(SettingsStore& store, const SavedInt& saved, int delta);
/// A saved time (whole UTC seconds in decimal) clamped to 0 .. Saved::kLatestTime, with a log
/// line naming `key` when it had to be; nothing when `text` is not a whole number.
std::optional<int64_t> ParseSavedTime(std::string_view key, std::string_view text);

}  // namespace sf
