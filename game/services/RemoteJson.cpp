/*
 * Turns remote texts into checked numbers in stages. A text is bounded in size and nesting before
 * it is parsed, each entry must then be a number in its entirety, and the readers that take a key
 * go on to compare it with that key's range. A stage that fails answers an empty optional or a
 * discarded value and leaves the fallback to the caller; UsableRemoteNumber instead returns the
 * fallback itself and logs the reason.
 */
#include "game/services/RemoteJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/DecimalText.h"
#include "engine/core/JsonDepth.h"
#include "game/services/RemoteRanges.h"

namespace sf {

namespace {
constexpr size_t kMaxJsonText = 64 * 1024;
}

nlohmann::json ParseBoundedJson(std::string_view text) {
  if (text.size() > kMaxJsonText || !JsonNestingWithin(text, kMaxRemoteJsonDepth))
    return nlohmann::json(nlohmann::json::value_t::discarded);
  // Exceptions are off, so bad syntax also gives a discarded value, which fails the is_array test
  // in ParseIntTextList.
  return nlohmann::json::parse(text, nullptr, false);
}

std::optional<int> ParseIntText(std::string_view text) {
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars stops at the first character it cannot use, so the end test is what refuses
  // "12abc"; "99999999999" fails through ec instead.
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return v;
}

std::optional<float> ParseFloatText(std::string_view text) {
  float v = 0;
  if (!ReadDecimal(text, v, /*fixed=*/true) || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<std::vector<int>> ParseIntTextList(std::string_view json) {
  nlohmann::json parsed = ParseBoundedJson(json);
  if (!parsed.is_array() || parsed.empty()) return std::nullopt;
  std::vector<int> out;
  out.reserve(parsed.size());
  for (const auto& item : parsed) {
    if (!item.is_string()) return std::nullopt;
    auto v = ParseIntText(item.get_ref<const std::string&>());
    if (!v) return std::nullopt;
    out.push_back(*v);
  }
  return out;
}

std::optional<std::vector<int>> ParseRangedIntList(std::string_view json, std::string_view key) {
  auto list = ParseIntTextList(json);
  if (!list) return std::nullopt;
  // Length counts as well as content: initCamPos needs exactly 3 entries, so ["1","2"] is refused
  // although both numbers are in range.
  if (const RemoteRange* range = RemoteRangeOf(key); range && !range->HoldsCount(list->size()))
    return std::nullopt;
  if (!std::all_of(list->begin(), list->end(), [key](int v) { return InRemoteRange(key, v); }))
    return std::nullopt;
  return list;
}

namespace {
/// The whole number `value` spells: an integer, or a text of decimal digits; nothing for a
/// boolean, a fraction, a list or anything else.
std::optional<int64_t> WholeNumber(const RemoteValue& value) {
  if (value.GetKind() == RemoteValue::Kind::Number) return value.LongValue();
  if (value.GetKind() != RemoteValue::Kind::Text) return std::nullopt;
  const std::string text = value.StringValue();
  int64_t n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return n;
}

}  // namespace

int UsableRemoteNumber(const std::string& key, const RemoteValue& value, int fallback) {
  std::optional<int64_t> n = WholeNumber(value);
  const RemoteRange* range = RemoteRangeOf(key);
  // The 32-bit test comes before the cast, which would otherwise change a value such as
  // 2147483648.
  const bool fits = n && *n >= std::numeric_limits<int>::min() && *n <= std::numeric_limits<int>::max();
  if (fits && InRemoteRange(key, static_cast<double>(*n))) return static_cast<int>(*n);
  const std::string shown = Log::Shortened(value.StringValue());
  // The order matters: n must hold a value before the range is blamed, and a key without a range
  // gets to the last branch only by not fitting an int.
  if (!n) {
    Log::Warnf("Remote value of '{}' is '{}', not a whole number; using the built-in default {}", key, shown,
               fallback);
  } else if (range) {
    Log::Warnf("Remote value of '{}' is {}, outside {} to {}; using the built-in default {}", key, shown,
               range->min, range->max, fallback);
  } else {
    Log::Warnf("Remote value of '{}' is {}, too large; using the built-in default {}", key, shown, fallback);
  }
  return fallback;
}

}  // namespace sf
