// SavedKey: a key of the player's saved progress together with the value an
// absent key reads as, so every reader of a key gets the same default. A whole
// number also carries the range it may hold: ReadSaved (SavedNumbers.h) holds
// a saved value to it.
#pragma once

#include <climits>
#include <string_view>

namespace sf {

struct SavedInt {
  const char* key;
  int fallback;       ///< the value of an absent key
  int min = INT_MIN;  ///< the range a saved value is held to when read
  int max = INT_MAX;

  /// The stored name: writes and raw lookups take the key as it is.
  constexpr operator std::string_view() const { return key; }
};

struct SavedText {
  const char* key;
  const char* fallback;  ///< the value of an absent key

  /// The stored name: writes and raw lookups take the key as it is.
  constexpr operator std::string_view() const { return key; }
};

}  // namespace sf
