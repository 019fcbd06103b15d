// Number formats of the game's texts, the same on every machine whatever its
// locale: whole numbers with thousands separators ("12,500") for coin
// amounts, and two-digit fields ("05") for clocks and counters.
#pragma once

#include <cstdint>
#include <string>

namespace sf {

/// Groups of three digits separated by commas, a minus sign in front: "12,500", "-1,000", "0".
std::string FormatN0(int64_t value);
/// At least two digits, zero-padded, a minus sign in front: "05", "12", "123", "-05".
std::string FormatD2(int value);

}  // namespace sf
