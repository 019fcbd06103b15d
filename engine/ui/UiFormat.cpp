/*
 * Builds number texts from plain digit strings, adding the sign, commas and padding by hand.
 */
#include "engine/ui/UiFormat.h"

#include <fmt/format.h>

namespace sf {

namespace {
/// The digits of |value|, right for the most negative value too.
std::string Magnitude(int64_t value) {
  // Unsigned subtraction wraps, so the lowest int64_t, which has no positive counterpart, still
  // gives its magnitude.
  uint64_t m = value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return fmt::format("{}", m);
}
}  // namespace

std::string FormatN0(int64_t value) {
  std::string digits = Magnitude(value);
  std::string out = value < 0 ? "-" : "";
  // 12500 has a leading group of two digits; 100000 takes three, which avoids a leading comma.
  size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
  out += digits.substr(0, first);
  for (size_t i = first; i < digits.size(); i += 3) {
    out += ',';
    out += digits.substr(i, 3);
  }
  return out;
}

std::string FormatD2(int value) {
  std::string digits = Magnitude(value);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

}  // namespace sf
