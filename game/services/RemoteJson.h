// Readers for the JSON texts of remote values. Every number in them is
// written as a JSON string (["30","35"]); a bare JSON number, a missing
// member, a wrong type, an empty list, a number outside the key's range
// (RemoteRanges), an oversized text or one nested too deeply makes the reader
// answer nothing. ReadRemote then logs one line naming the key and falls back
// to the built-in default of that key, so a consumer is never half-filled
// with garbage.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/services/RemoteDefaults.h"

namespace sf {

/// Deepest nesting of arrays and objects a remote text may have (the table's deepest is 2).
inline constexpr int kMaxRemoteJsonDepth = 16;

/// The parsed JSON of a remote text; a discarded value when it is not JSON, too long or too deep.
nlohmann::json ParseBoundedJson(std::string_view text);
/// A whole decimal number written as text ("42", "-10"); nothing for anything else.
std::optional<int> ParseIntText(std::string_view text);
/// A decimal number with a point as separator ("0.75"); nothing for anything else.
std::optional<float> ParseFloatText(std::string_view text);
/// A non-empty JSON array of number texts: ["30","35"].
std::optional<std::vector<int>> ParseIntTextList(std::string_view json);
/// A JSON array of number texts whose entries and length lie in the range of `key`.
std::optional<std::vector<int>> ParseRangedIntList(std::string_view json, std::string_view key);
/// `value` as the number of `key` when it is a whole number (an integer or a text of digits) in
/// the key's range that fits 32 bits; otherwise one warning naming the key and the value, and
/// `fallback`.
int UsableRemoteNumber(const std::string& key, const RemoteValue& value, int fallback);

/// Reads the remote text of `key` with `parse`; a text it cannot use gives the key's default.
template <class T>
T ReadRemote(const std::string& key, const std::string& text,
             const std::function<std::optional<T>(std::string_view)>& parse) {
  if (auto value = parse(text)) return *value;
  const RemoteValue* def = RemoteDefault(key);
  Log::Warnf("Remote value of '{}' cannot be used ({}); using the built-in default", key,
             Log::Shortened(text));
  if (def) {
    if (auto fallback = parse(def->StringValue())) return *fallback;
  }
  Log::Errorf("The built-in default of '{}' cannot be read either", key);
  return T{};
}

}  // namespace sf
