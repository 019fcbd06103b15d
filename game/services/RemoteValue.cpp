/*
 * Converts the stored integer, boolean or text on demand, leaving the stored value unchanged.
 */
#include "game/services/RemoteValue.h"

#include <charconv>
#include <cmath>

#include "engine/core/DecimalText.h"

namespace sf {

int64_t RemoteValue::LongValue() const {
  if (auto* n = std::get_if<int64_t>(&value_)) return *n;
  if (auto* b = std::get_if<bool>(&value_)) return *b ? 1 : 0;
  const std::string& text = std::get<std::string>(value_);
  int64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // An integer text returns here exactly; a double would lose digits above 2^53.
  if (ec == std::errc{} && end == text.data() + text.size()) return v;
  double d = 0;
  // The bound lies just under 2^63, since casting a larger double to int64_t is undefined; the
  // cast drops a fraction, so 2.9 gives 2.
  if (ReadDecimal(text, d) && std::isfinite(d) && std::fabs(d) < 9.2e18) return static_cast<int64_t>(d);
  return 0;
}

bool RemoteValue::BooleanValue() const {
  if (auto* b = std::get_if<bool>(&value_)) return *b;
  if (auto* n = std::get_if<int64_t>(&value_)) return *n != 0;
  const std::string& text = std::get<std::string>(value_);
  // The match is exact: the texts "True" and "2" read as false, though the integer 2 reads as
  // true.
  return text == "true" || text == "1";
}

std::string RemoteValue::StringValue() const {
  if (auto* n = std::get_if<int64_t>(&value_)) return std::to_string(*n);
  if (auto* b = std::get_if<bool>(&value_)) return *b ? "true" : "false";
  return std::get<std::string>(value_);
}

}  // namespace sf
