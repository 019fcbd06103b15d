// DecimalText: a decimal number read from text, all of it or nothing, as
// std::from_chars reads it (no leading spaces or '+', no hex, "inf" and "nan"
// allowed). The web build's standard library reads only whole numbers with
// from_chars, so there the same rules run over strtod.
#pragma once

#include <charconv>
#include <string_view>

namespace sf {

/// True, with `out` set, when all of `text` is one decimal number (with an exponent unless
/// `fixed`).
bool ReadDecimal(std::string_view text, double& out, bool fixed = false);
bool ReadDecimal(std::string_view text, float& out, bool fixed = false);

/// The same reading over strtod, which the web build uses; every build has it so the tests hold
/// it to from_chars' rules.
bool ReadDecimalByStrtod(std::string_view text, double& out, bool fixed = false);

}  // namespace sf
