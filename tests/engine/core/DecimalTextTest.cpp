// The decimal reader must give the same answers on every build: the web build
// reads through strtod, the desktop through from_chars.
#include "engine/core/DecimalText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

namespace sf {
namespace {

struct DecimalCase {
  // Becomes the last part of the test's name, so it must be unique and hold only characters gtest
  // accepts there.
  const char* name;
  std::string text;
  bool fixed;
};

class DecimalTextAgrees : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalTextAgrees, StrtodReadsAsFromChars) {
  const DecimalCase& c = GetParam();
  double expected = -1;
  auto [end, error] = std::from_chars(c.text.data(), c.text.data() + c.text.size(), expected,
                                      c.fixed ? std::chars_format::fixed : std::chars_format::general);
  // from_chars stops quietly at the first character it cannot use, so success alone is not enough:
  // "1.2.3" reads as 1.2 and leaves ".3". Only a text used up to its end counts as a number. In
  // the same way "1e3" in fixed format stops at the "e" and is refused.
  const bool expectedOk = error == std::errc() && end == c.text.data() + c.text.size();
  double read = -1;
  const bool ok = ReadDecimalByStrtod(c.text, read, c.fixed);
  ASSERT_EQ(ok, expectedOk) << "'" << c.text << "'";
  if (!ok) return;
  // NaN is unequal to itself, so EXPECT_EQ would fail even when both readers agree.
  if (std::isnan(expected))
    EXPECT_TRUE(std::isnan(read));
  else
    EXPECT_EQ(read, expected);
  double viaBuild = -1;
  ASSERT_TRUE(ReadDecimal(c.text, viaBuild, c.fixed));
  if (!std::isnan(expected)) {
    EXPECT_EQ(viaBuild, expected);
  }
}

// Several texts are ones where bare strtod is more lenient than from_chars: it takes a leading
// plus or space and reads "0x10" as 16. "1e400" overflows a double, so from_chars reports an error
// and the text must be refused, not read as infinity, while "inf" itself is accepted.
INSTANTIATE_TEST_SUITE_P(
    Texts, DecimalTextAgrees,
    ::testing::Values(DecimalCase{"Whole", "42", false}, DecimalCase{"Negative", "-3.25", false},
                      DecimalCase{"Fraction", ".5", false}, DecimalCase{"Exponent", "1e3", false},
                      DecimalCase{"ExponentWhenFixed", "1e3", true},
                      DecimalCase{"FixedFraction", "0.125", true}, DecimalCase{"LeadingPlus", "+1", false},
                      DecimalCase{"LeadingSpace", " 1", false}, DecimalCase{"TrailingSpace", "1 ", false},
                      DecimalCase{"Hex", "0x10", false}, DecimalCase{"Empty", "", false},
                      DecimalCase{"Minus", "-", false}, DecimalCase{"Word", "abc", false},
                      DecimalCase{"Infinity", "inf", false}, DecimalCase{"NotANumber", "nan", false},
                      DecimalCase{"TwoPoints", "1.2.3", false}, DecimalCase{"Huge", "1e400", false}),
    [](const ::testing::TestParamInfo<DecimalCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace sf
