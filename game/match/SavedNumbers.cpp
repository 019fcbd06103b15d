/*
 * Brings stored numbers and time texts into range as they are read; AddToSaved clamps the old
 * number before adding and the sum before writing.
 */
#include "game/match/SavedNumbers.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"

namespace sf {

int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // Overflow needs operands of the same sign, so b alone tells which end was passed.
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

int ReadSaved(const SettingsStore& store, const SavedInt& range, std::string_view key) {
  if (key.empty()) key = range.key;
  const int saved = store.GetInt(key, range.fallback);
  // Only the result is clamped; the store keeps its value until something writes the key.
  const int clamped = std::clamp(saved, range.min, range.max);
  if (clamped != saved)
    Log::Warnf("Saved \"{}\" is {}, outside {} to {}; using {}", key, saved, range.min, range.max, clamped);
  return clamped;
}

std::string ReadSaved(const SettingsStore& store, const SavedText& saved, std::string_view key) {
  return store.GetString(key.empty() ? std::string_view(saved.key) : key, saved.fallback);
}

int AddToSaved(SettingsStore& store, const SavedInt& range, int delta) {
  const int value = std::clamp(SaturatingAdd(ReadSaved(store, range), delta), range.min, range.max);
  store.SetInt(range.key, value);
  return value;
}

std::optional<int64_t> ParseSavedTime(std::string_view key, std::string_view text) {
  int64_t value = 0;
  auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Refuses "12x", where parsing stops early; an overlong number is consumed whole and goes on to
  // the range check.
  if (text.empty() || rest != text.data() + text.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    // from_chars leaves value at 0 when out of range, so the sign picks the end.
    value = text.front() == '-' ? 0 : Saved::kLatestTime;
  } else if (error != std::errc()) {
    return std::nullopt;
  }
  const int64_t clamped = std::clamp<int64_t>(value, 0, Saved::kLatestTime);
  // The error test is needed because an out-of-range value was already replaced and equals
  // clamped.
  if (clamped != value || error != std::errc())
    Log::Warnf("Saved \"{}\" is {}, outside 0 to {}; using {}", key, Log::Shortened(text), Saved::kLatestTime,
               clamped);
  return clamped;
}

}  // namespace sf
