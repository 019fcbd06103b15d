// Names for the cases of parameterised suites, so a failure reads as the case it
// is rather than as its index (gtest allows letters, digits and _ only).
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace sf::test {

/// Names a case after its table row's `name` field.
struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return std::string(info.param.name);
  }
};

/// "press, hold, release in place" -> "PressHoldReleaseInPlace".
inline std::string CamelCase(std::string_view text) {
  std::string out;
  bool wordStart = true;
  for (char c : text) {
    unsigned char u = static_cast<unsigned char>(c);
    if (!std::isalnum(u)) {
      wordStart = true;
      continue;
    }
    out += wordStart ? static_cast<char>(std::toupper(u)) : c;
    wordStart = false;
  }
  return out;
}

/// Names a case after its table row's `what`, the description it is printed with.
struct CaseWhat {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return CamelCase(info.param.what);
  }
};

}  // namespace sf::test
