// Number formats of the game's texts: coin amounts and two-digit fields.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/ui/UiFormat.h"

namespace sf {
namespace {

// Tables of value and expected text are run through FormatN0, which groups digits in threes, and
// FormatD2, which pads to two digits. Each mismatch prints the value, so the failing row is known
// at once.
TEST(UiFormat, ThousandsSeparators) {
  struct Case {
    int64_t value;
    const char* text;
  };
  // Rows sit on both sides of the first separator: 999 has none, 1000 has one, and -999 must not
  // gain one after its sign. The int64_t minimum has no positive counterpart, so negating it first
  // would overflow.
  const Case cases[] = {{0, "0"},
                        {7, "7"},
                        {999, "999"},
                        {1000, "1,000"},
                        {12500, "12,500"},
                        {100000, "100,000"},
                        {-1000, "-1,000"},
                        {-999, "-999"},
                        {2147483647, "2,147,483,647"},
                        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"}};
  for (const Case& c : cases) EXPECT_EQ(FormatN0(c.value), c.text) << c.value;
}

TEST(UiFormat, TwoDigitFields) {
  struct Case {
    int value;
    const char* text;
  };
  // Two digits is a minimum width that leaves out the sign: -5 gives "-05", while 123 keeps all
  // its digits.
  const Case cases[] = {{0, "00"},
                        {5, "05"},
                        {12, "12"},
                        {123, "123"},
                        {-5, "-05"},
                        {-12, "-12"},
                        {2147483647, "2147483647"},
                        {std::numeric_limits<int>::min(), "-2147483648"}};
  for (const Case& c : cases) EXPECT_EQ(FormatD2(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace sf
