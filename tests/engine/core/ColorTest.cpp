// HTML colour codes as the text assets write them.
#include <gtest/gtest.h>

#include "engine/core/Color.h"

namespace sf {
namespace {

TEST(Color, ParsesTheHtmlFormsAndRefusesTheRest) {
  EXPECT_EQ(Color::ParseHtml("#FF0000"), Color(1, 0, 0, 1));
  // The alpha byte 0x80 is 128, so the channel is 128/255, about 0.502, not exactly one half.
  EXPECT_EQ(Color::ParseHtml("#ff000080")->a, 128.0f / 255.0f);
  EXPECT_EQ(Color::ParseHtml("#0F0"), Color(0, 1, 0, 1));
  EXPECT_EQ(Color::ParseHtml("white"), Color::White());
  for (const char* bad : {"", "#", "#12345", "#GGGGGG", "FF0000", "#1234567", "notacolour"})
    EXPECT_FALSE(Color::ParseHtml(bad).has_value()) << bad;
}

TEST(Color, WritesUpperCaseHexForRichText) {
  EXPECT_EQ(Color::ParseHtml("#a1b2c3")->ToHexRGB(), "A1B2C3");
  // Channels are clamped to 0..1 first, so 2 gives FF and -1 gives 00. Then 0.5 * 255 = 127.5
  // rounds up to 128, which is 80.
  EXPECT_EQ(Color(2, -1, 0.5f).ToHexRGB(), "FF0080");
}

}  // namespace
}  // namespace sf
