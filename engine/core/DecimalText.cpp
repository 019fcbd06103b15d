/*
 * Reads a number only if the whole text is one, and leaves the output untouched on failure. Where
 * the library lacks floating-point from_chars, strtod does the work behind checks that give it the
 * same rules.
 */
#include "engine/core/DecimalText.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace sf {

namespace {

template <class T>
bool ReadByStrtod(std::string_view text, T& out, bool fixed) {
  if (text.empty()) return false;
  std::string_view digits = text.front() == '-' ? text.substr(1) : text;
  // strtod would skip leading spaces and accept a plus sign or a 0x prefix; from_chars does not.
  if (digits.empty() || digits.front() == '+' || std::isspace(static_cast<unsigned char>(digits.front())))
    return false;
  if (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) return false;
  if (fixed && digits.find_first_of("eE") != std::string_view::npos) return false;
  // strtod needs a terminating zero, which a string_view does not promise.
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || errno == ERANGE) return false;
  // For float, 1e39 fits a double but is rejected here; a written infinity passes through.
  if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max()))
    return false;
  out = static_cast<T>(value);
  return true;
}

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 17000
// libc++ before 17 has no floating-point from_chars: strtod with from_chars' rules.
template <class T>
bool Read(std::string_view text, T& out, bool fixed) {
  return ReadByStrtod(text, out, fixed);
}
#else
template <class T>
bool Read(std::string_view text, T& out, bool fixed) {
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value,
                                      fixed ? std::chars_format::fixed : std::chars_format::general);
  // Stopping early counts as failure, so "1.5x" is refused, as is "1e5" when fixed is set.
  if (error != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}
#endif

}  // namespace

bool ReadDecimal(std::string_view text, double& out, bool fixed) { return Read(text, out, fixed); }
bool ReadDecimal(std::string_view text, float& out, bool fixed) { return Read(text, out, fixed); }
bool ReadDecimalByStrtod(std::string_view text, double& out, bool fixed) {
  return ReadByStrtod(text, out, fixed);
}

}  // namespace sf
