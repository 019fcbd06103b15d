// Where lines break, on items of simple widths so every case states its
// lines exactly: words wrap at spaces, long words between characters,
// spaces at a wrap go, and breaks always finish.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/text/LineBreaker.h"

namespace sf::test {
namespace {

/// Items from a picture of the text: a letter is 1 wide, ' ' a 0.5-wide
/// space, '|' a line break, 'k' a letter kerned by -0.5 against the one before.
std::vector<LineItem> ItemsOf(std::string_view picture) {
  std::vector<LineItem> items;
  for (char c : picture) {
    LineItem item;
    item.space = c == ' ';
    item.lineBreak = c == '|';
    item.advance = item.lineBreak ? 0 : item.space ? 0.5f : 1;
    item.kerning = c == 'k' ? -0.5f : 0;
    items.push_back(item);
  }
  return items;
}

/// The lines as the parts of the picture they hold.
std::vector<std::string> Lines(std::string_view picture, float maxWidth,
                               std::vector<float>* widths = nullptr) {
  std::vector<std::string> out;
  for (const LineSpan& span : BreakLines(ItemsOf(picture), maxWidth)) {
    out.emplace_back(picture.substr(span.begin, span.end - span.begin));
    if (widths) widths->push_back(span.width);
  }
  return out;
}

using Strings = std::vector<std::string>;

TEST(LineBreaking, WrapsAtSpacesBreaksLongWordsAndKeepsBreaks) {
  struct Row {
    const char* picture;
    float maxWidth;
    Strings lines;
  };
  const Row rows[] = {
      {"", 0, {}},
      {"abc", 0, {"abc"}},
      {"ab cd ef", 0, {"ab cd ef"}},
      {"ab|cd", 0, {"ab", "cd"}},
      {"|", 0, {"", ""}},
      {"ab|", 0, {"ab", ""}},
      {"||", 0, {"", "", ""}},
      {"ab cd ef", 5.5f, {"ab cd", "ef"}},  // "ab cd" is exactly 4.5 wide
      {"ab cd ef", 4.5f, {"ab cd", "ef"}},  // a line exactly as wide as allowed fits
      {"ab cd ef", 4.4f, {"ab", "cd", "ef"}},
      {"ab   cd", 3, {"ab  ", "cd"}},  // the space wrapped at goes, the others hang
      {"ab cd   ef", 2, {"ab", "cd  ", "ef"}},
      {"abcdefg", 3, {"abc", "def", "g"}},  // a word longer than a line breaks by character
      {"ab cdefgh", 3, {"ab", "cde", "fgh"}},
      {"abc", 0.1f, {"a", "b", "c"}},   // narrower than one letter: one letter a line
      {"  ab", 2, {"  a", "b"}},        // leading spaces are indentation, not a place to wrap
      {"ab|  cd", 10, {"ab", "  cd"}},  // spaces after a real break stay
      {"ab |cd", 10, {"ab ", "cd"}},
      {"akk", 2, {"akk"}},  // kerning lets "akk" fit in 2
      {"akk", 1.9f, {"ak", "k"}},
  };
  for (const Row& row : rows)
    EXPECT_EQ(Lines(row.picture, row.maxWidth), row.lines) << row.picture << " / " << row.maxWidth;
}

TEST(LineBreaking, WidthsLeaveOutTrailingSpacesAndKerningAtALineStart) {
  std::vector<float> widths;
  EXPECT_EQ(Lines("ab   |cd ", 0, &widths), (Strings{"ab   ", "cd "}));
  EXPECT_EQ(widths, (std::vector<float>{2, 2}));
  widths.clear();
  EXPECT_EQ(Lines("akkkk", 2.1f, &widths), (Strings{"akk", "kk"}));
  EXPECT_EQ(widths, (std::vector<float>{2, 1.5f}));  // the wrapped 'k' loses its kerning
}

TEST(LineBreaking, ALongRowOfSpacesAndLettersAlwaysFinishes) {
  std::string picture;
  for (int i = 0; i < 2000; ++i) picture += i % 7 == 0 ? " " : i % 13 == 0 ? "|" : "x";
  for (float width : {0.0f, 0.01f, 1.0f, 3.3f, 50.0f}) {
    const std::vector<LineSpan> lines = BreakLines(ItemsOf(picture), width);
    size_t covered = 0;
    for (const LineSpan& line : lines) {
      EXPECT_GE(line.begin, covered);
      EXPECT_LE(line.begin, line.end);
      covered = line.end;
      if (width > 1) {
        EXPECT_LE(line.width, width * 1.0001f);
      }
    }
    EXPECT_EQ(covered, picture.size());
  }
}

}  // namespace
}  // namespace sf::test
