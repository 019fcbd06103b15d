// Text layout in DejaVu Sans Bold: where the box sits for each alignment,
// line heights and spacing, word wrapping, kerning, inline sprites, colours
// and texture coordinates of the quads.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/text/FontAtlas.h"
#include "engine/render/text/TextLayout.h"
#include "tests/engine/text/FontFiles.h"

namespace sf::test {
namespace {

// Lays out strings in a real font and checks the resulting quads against metrics read from the
// same font, so few font measurements are written into the tests. The Layout fixture loads one
// atlas for the whole suite, and the tests reach it through font(). Positions are in text units
// with y pointing up, so a box aligned to the top runs from 0 down to minus its height. Ink and
// LinesOf turn the flat list of quads back into outlines and lines, since the checks read lines
// from the positions alone.
constexpr float kTolerance = 1e-4f;

::testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = kTolerance) {
  // The tolerance holds per axis, not for the distance, and a NaN coordinate fails because its
  // comparison is false.
  if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", " << expected.y << ")";
}

/// Where the outline of a glyph quad can reach: the quad less the distance field's padding.
struct Box {
  // Starts inside out, so the first Take sets all four sides; a box that took nothing stays
  // infinite.
  float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
  void Take(Vec2 min, Vec2 max) {
    left = std::min(left, min.x), right = std::max(right, max.x);
    bottom = std::min(bottom, min.y), top = std::max(top, max.y);
  }
};

class Layout : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so the tests share one atlas and the glyphs it
  // has gathered.
  static void SetUpTestSuite() { shared = FontAtlas::FromFile(kBoldFont); }
  static void TearDownTestSuite() { shared.reset(); }

  // A fatal failure in SetUp keeps the test body from running, so a missing font gives one clear
  // message instead of many wrong numbers.
  void SetUp() override { ASSERT_FALSE(font().IsBuiltIn()) << "fonts-dejavu-core is not installed"; }

  // Valid only between SetUpTestSuite and TearDownTestSuite, while shared holds an atlas.
  static const FontAtlas& font() { return *shared; }
  static float Advance(char32_t c) { return font().Glyph(c).advance; }

  static Box Ink(const std::vector<GlyphQuad>& quads, float fontSize) {
    // Padding over pixels per em gives ems, and the font size turns these into text units. One
    // size is used for all the quads, so text with size tags would be trimmed wrongly.
    const float pad = font().SdfPadding() / font().SdfPixelsPerEm() * fontSize;
    Box box;
    for (const GlyphQuad& q : quads)
      if (q.sprite < 0) box.Take(q.min + Vec2{pad, pad}, q.max - Vec2{pad, pad});
    return box;
  }

  /// The glyph quads split into lines: a line starts where the pen goes back left.
  static std::vector<std::vector<GlyphQuad>> LinesOf(const TextLayout& layout) {
    std::vector<std::vector<GlyphQuad>> lines;
    float lastX = INFINITY;
    for (const GlyphQuad& q : layout.quads) {
      // Blank lines have no quads and so do not appear. A line that starts to the right of the
      // previous line's last quad would be joined to it, so texts given to this helper need later
      // lines that reach far enough left.
      if (lines.empty() || q.min.x < lastX) lines.emplace_back();
      lines.back().push_back(q);
      lastX = q.min.x;
    }
    return lines;
  }

  static inline std::shared_ptr<FontAtlas> shared;
};

TEST_F(Layout, EachAlignmentPutsItsAnchorOfTheBoxAtTheOrigin) {
  TextStyle style;
  style.fontSize = 2;
  const TextLayout reference = LayoutText(font(), "Hello", style);  // Left, Top
  const Vec2 size = reference.size;
  // Fatal on failure, since the quads are later compared by index. At size 2 the width is twice
  // the sum of five advances and the four kernings between neighbours.
  ASSERT_EQ(reference.quads.size(), 5u);
  EXPECT_NEAR(size.y, font().LineHeight() * 2, kTolerance);
  EXPECT_NEAR(size.x,
              2 * (Advance('H') + Advance('e') + 2 * Advance('l') + Advance('o')) +
                  2 * (font().Kerning('H', 'e') + font().Kerning('e', 'l') + font().Kerning('l', 'l') +
                       font().Kerning('l', 'o')),
              kTolerance);
  // Left/Top: the box runs right and down from the origin.
  const Box ink = Ink(reference.quads, 2);
  EXPECT_NEAR(ink.left, font().Glyph('H').bearing * 2, 0.06f);
  // The top of the box is y = 0 and its bottom is -size.y, so the ink must lie between them.
  EXPECT_LT(ink.top, 0.0f);
  EXPECT_GT(ink.bottom, -size.y);
  EXPECT_LE(ink.right, size.x + 0.06f);

  struct Row {
    HAlign align;
    VAlign valign;
    Vec2 shift;  // from Left/Top
  };
  // Shifts move the anchor point of the box to the origin: for a box 6 wide and 2 high, Center and
  // Middle move it by (-3, 1), and Right and Bottom by (-6, 2).
  const Row rows[] = {
      {HAlign::Left, VAlign::Top, {0, 0}},
      {HAlign::Center, VAlign::Top, {-size.x / 2, 0}},
      {HAlign::Right, VAlign::Top, {-size.x, 0}},
      {HAlign::Left, VAlign::Middle, {0, size.y / 2}},
      {HAlign::Center, VAlign::Middle, {-size.x / 2, size.y / 2}},
      {HAlign::Right, VAlign::Middle, {-size.x, size.y / 2}},
      {HAlign::Left, VAlign::Bottom, {0, size.y}},
      {HAlign::Center, VAlign::Bottom, {-size.x / 2, size.y}},
      {HAlign::Right, VAlign::Bottom, {-size.x, size.y}},
  };
  for (const Row& row : rows) {
    style.align = row.align;
    style.valign = row.valign;
    const TextLayout layout = LayoutText(font(), "Hello", style);
    ASSERT_EQ(layout.quads.size(), reference.quads.size());
    EXPECT_TRUE(Near(layout.size, size));
    // The shift must be the same for each quad: alignment moves the text as a whole and leaves the
    // spacing alone.
    for (size_t i = 0; i < layout.quads.size(); ++i) {
      EXPECT_TRUE(Near(layout.quads[i].min, reference.quads[i].min + row.shift))
          << static_cast<int>(row.align) << "/" << static_cast<int>(row.valign) << " quad " << i;
      EXPECT_TRUE(Near(layout.quads[i].max, reference.quads[i].max + row.shift));
    }
  }
}

TEST_F(Layout, EveryLineIsAlignedOnItsOwn) {
  TextStyle style;
  style.valign = VAlign::Middle;
  for (HAlign align : {HAlign::Left, HAlign::Center, HAlign::Right}) {
    style.align = align;
    // The second line is much the wider one, so its first quad lies left of the "i" under all
    // three alignments and LinesOf can separate the lines.
    const TextLayout layout = LayoutText(font(), "Hi\nmuch wider line", style);
    EXPECT_EQ(layout.lineCount, 2);
    const auto lines = LinesOf(layout);
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines) {
      const Box ink = Ink(line, 1);
      const float expected[] = {0, 0, 0};
      // Indexed by the value of HAlign, so the entries must stay in the order Left, Center, Right.
      // The aligned edge or middle of the line should be at x = 0; the slack is there because ink
      // does not fill a glyph's full advance.
      const float measured[] = {ink.left, (ink.left + ink.right) / 2, ink.right};
      const int which = static_cast<int>(align);
      EXPECT_NEAR(measured[which], expected[which], 0.15f) << "alignment " << which;
    }
    // Middle: the two lines sit evenly about y = 0.
    EXPECT_NEAR(Ink(layout.quads, 1).top + Ink(layout.quads, 1).bottom, 0, 0.35f);
  }
}

TEST_F(Layout, HeightCountsLinesTheirSizeAndTheSpacing) {
  struct Row {
    const char* text;
    float fontSize, lineSpacing;
    int lines;
    float heightInLines;  // in line heights of the font size
  };
  // Spacing counts between lines and not after the last: three lines at 1.5 give 1.5 + 1.5 + 1 = 4
  // line heights, which are then scaled by the font size. A line takes the height of its largest
  // text, so 200% above normal gives 2 + 1 = 3. Empty text has no lines, while a lone break makes
  // two.
  const Row rows[] = {
      {"", 1, 1, 0, 0},
      {"Hello", 1, 1, 1, 1},
      {"Hello", 3, 1, 1, 1},
      {"a\nb", 1, 1, 2, 2},
      {"a<br>b<br>c", 2, 1.5f, 3, 1.5f + 1.5f + 1},
      {"\n", 1, 1, 2, 2},
      {"a\n\n\nb", 0.5f, 1, 4, 4},
      {"<size=200%>A</size>\nb", 1, 1, 2, 3},
      {"<size=50%>\n</size>b", 1, 1, 2, 1.5f},  // an empty line is as tall as its text
  };
  for (const Row& row : rows) {
    TextStyle style;
    style.fontSize = row.fontSize;
    style.lineSpacing = row.lineSpacing;
    const TextLayout layout = LayoutText(font(), row.text, style);
    EXPECT_EQ(layout.lineCount, row.lines) << row.text;
    EXPECT_NEAR(layout.size.y, row.heightInLines * font().LineHeight() * row.fontSize, kTolerance)
        << row.text;
    // Measuring must agree with laying out, or callers that reserve room by MeasureText would get
    // the wrong box.
    EXPECT_TRUE(Near(MeasureText(font(), row.text, style), layout.size)) << row.text;
  }
}

TEST_F(Layout, WrappingFillsEachLineWithWholeWordsAsFarAsTheyFit) {
  const std::string text = "The quick brown fox jumps over the lazy dog and runs far away";
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  // Keeps the default width, so the measurements below give a line's natural width without
  // wrapping.
  TextStyle plain;
  for (float maxWidth : {4.0f, 5.5f, 7.0f, 12.0f}) {
    TextStyle style;
    style.maxWidth = maxWidth;
    const TextLayout layout = LayoutText(font(), text, style);
    EXPECT_LE(layout.size.x, maxWidth);
    const auto lines = LinesOf(layout);
    ASSERT_EQ(static_cast<int>(lines.size()), layout.lineCount);
    // Give the words to the lines by their letters, then check each line is
    // as full as greedy wrapping makes it.
    size_t word = 0;
    for (size_t l = 0; l < lines.size(); ++l) {
      std::string line;
      size_t letters = 0;
      // Spaces make no quads, so a line's quad count is its letter count: "The quick" has 8. Whole
      // words are taken until that count is reached, and a split word would overshoot it and fail
      // the check after the loop.
      while (word < words.size() && letters < lines[l].size()) {
        letters += words[word].size();
        line += (line.empty() ? "" : " ") + words[word++];
      }
      ASSERT_EQ(letters, lines[l].size()) << "a word was split at width " << maxWidth;
      EXPECT_LE(MeasureText(font(), line, plain).x, maxWidth) << line;
      // A line is full when the next word with its space would no longer fit; the last line has no
      // next word to try.
      if (word < words.size()) {
        EXPECT_GT(MeasureText(font(), line + " " + words[word], plain).x, maxWidth) << line;
      }
    }
    EXPECT_EQ(word, words.size());
  }
}

TEST_F(Layout, AWordLongerThanTheLineBreaksBetweenLetters) {
  TextStyle style;
  style.maxWidth = 2;
  const TextLayout layout = LayoutText(font(), "Supercalifragilistic", style);
  EXPECT_GT(layout.lineCount, 4);
  EXPECT_LE(layout.size.x, 2.0f);
  // All 20 letters are still there, and no hyphen is added at the breaks.
  EXPECT_EQ(layout.quads.size(), 20u);
  style.maxWidth = 0.01f;  // narrower than any letter: one a line, and it still finishes
  EXPECT_EQ(LayoutText(font(), "abc", style).lineCount, 3);
}

TEST_F(Layout, KerningPullsAVTogether) {
  const TextStyle style;
  const float kern = font().Kerning('A', 'V');
  // The font must really kern this pair, otherwise the checks below would pass with kerning
  // ignored.
  ASSERT_LT(kern, -0.01f);
  EXPECT_NEAR(MeasureText(font(), "AV", style).x, Advance('A') + Advance('V') + kern, kTolerance);
  EXPECT_LT(MeasureText(font(), "AV", style).x,
            MeasureText(font(), "A", style).x + MeasureText(font(), "V", style).x);
  const TextLayout layout = LayoutText(font(), "AV", style);
  ASSERT_EQ(layout.quads.size(), 2u);
  // Taking the glyph's offset off the left edge of its quad gives back the pen position; the font
  // size is 1, so no scaling is needed.
  const float penOfV = layout.quads[1].min.x - font().Glyph('V').offset.x;
  EXPECT_NEAR(penOfV, Advance('A') + kern, kTolerance);
  // No kerning across a change of size.
  EXPECT_NEAR(MeasureText(font(), "A<size=100%>V", style).x, Advance('A') + Advance('V') + kern, kTolerance);
  EXPECT_NEAR(MeasureText(font(), "A<size=2>V", style).x, Advance('A') + 2 * Advance('V'), kTolerance);
}

TEST_F(Layout, SpritesAreSquaresOneLineTallOnTheBaseline) {
  TextStyle style;
  style.fontSize = 2;
  const TextLayout layout = LayoutText(font(), "<color=#00FF00>x<sprite=4></color>y", style);
  ASSERT_EQ(layout.quads.size(), 3u);
  const GlyphQuad& x = layout.quads[0];
  const GlyphQuad& sprite = layout.quads[1];
  const GlyphQuad& y = layout.quads[2];
  EXPECT_EQ(x.sprite, -1);
  EXPECT_EQ(sprite.sprite, 4);
  EXPECT_EQ(y.sprite, -1);
  const float side = font().LineHeight() * 2;
  EXPECT_NEAR(sprite.max.x - sprite.min.x, side, kTolerance);
  EXPECT_NEAR(sprite.max.y - sprite.min.y, side, kTolerance);
  // The baseline is found by undoing the offset of "x", scaled by the font size of 2.
  const float baseline = x.min.y - font().Glyph('x').offset.y * 2;
  EXPECT_NEAR(sprite.min.y, baseline, kTolerance);
  EXPECT_NEAR(sprite.min.x, Advance('x') * 2, kTolerance);
  // The space after the sprite is measured to the pen position of "y", not to its quad, and must
  // stay under half an em, which is 1 unit at this size.
  const float gap = (y.min.x - font().Glyph('y').offset.x * 2) - sprite.max.x;
  EXPECT_GT(gap, 0.0f);
  EXPECT_LT(gap, 0.5f * 2);
  // The lower corner has v = 1 and the upper one v = 0, so v grows downwards, as in the glyph
  // quads.
  EXPECT_TRUE(Near(sprite.uv0, {0, 1}));
  EXPECT_TRUE(Near(sprite.uv1, {1, 0}));
  EXPECT_EQ(x.color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(sprite.color, (Color{0, 1, 0, 1}));  // tinted by the colour where it stands
  EXPECT_EQ(y.color, Color::White());
  // The line is tall enough for the sprite: nothing pokes out of the top.
  EXPECT_LE(sprite.max.y, 1e-4f);
  EXPECT_GE(layout.size.y, side);
}

TEST_F(Layout, GlyphQuadsCarryTheirColourAndPointIntoTheAtlas) {
  TextStyle style;
  style.fontSize = 0.5f;
  style.color = {0, 0, 1, 1};
  const TextLayout layout = LayoutText(font(), "a<color=red>b</color>c", style);
  ASSERT_EQ(layout.quads.size(), 3u);
  const Color expected[] = {{0, 0, 1, 1}, {1, 0, 0, 1}, {0, 0, 1, 1}};
  const char32_t letters[] = {'a', 'b', 'c'};
  const float atlas = FontAtlas::kAtlasSize;
  for (size_t i = 0; i < 3; ++i) {
    const GlyphQuad& q = layout.quads[i];
    const AtlasGlyph& glyph = font().Glyph(letters[i]);
    EXPECT_EQ(q.color, expected[i]);
    EXPECT_EQ(q.sprite, -1);
    // Glyph sizes are in ems, so at font size 0.5 the quad is half of them.
    EXPECT_TRUE(Near(q.max - q.min, glyph.size * 0.5f));
    const AtlasRect& px = glyph.pixels;
    // Multiplying by the atlas size turns texture coordinates into pixels. Rows count downwards,
    // so uv0 takes the bottom row, y + height, and uv1 the top one.
    EXPECT_TRUE(Near(q.uv0 * atlas, {float(px.x), float(px.y + px.height)}, 1e-3f));
    EXPECT_TRUE(Near(q.uv1 * atlas, {float(px.x + px.width), float(px.y)}, 1e-3f));
  }
}

TEST_F(Layout, ACharacterNewToTheAtlasIsAddedAndBumpsItsVersion) {
  // A separate atlas keeps the version count independent of glyphs that other tests brought into
  // the shared one.
  const std::shared_ptr<FontAtlas> fresh = FontAtlas::FromFile(kBoldFont);
  const uint64_t version = fresh->Version();
  const TextLayout layout = LayoutText(*fresh, "\u03A9mega \u0416", TextStyle{});
  EXPECT_GT(fresh->Version(), version);
  // Seven characters give six quads, because the space has none.
  ASSERT_EQ(layout.quads.size(), 6u);
  const AtlasRect& px = fresh->Glyph(U'\u03A9').pixels;
  EXPECT_TRUE(
      Near(layout.quads[0].uv1 * float(FontAtlas::kAtlasSize), {float(px.x + px.width), float(px.y)}, 1e-3f));
}

TEST_F(Layout, InvisibleCharactersTakeNoRoomAndTabsAreSpaces) {
  const TextStyle style;
  // Control characters and the zero-width space add no width. The literal is split before "b",
  // which is a hex digit and would otherwise join the escape.
  EXPECT_TRUE(Near(MeasureText(font(),
                               "a\x01\xE2\x80\x8B"
                               "b\x7F",
                               style),
                   MeasureText(font(), "ab", style)));
  EXPECT_TRUE(Near(MeasureText(font(), "a\tb", style), MeasureText(font(), "a b", style)));
  EXPECT_EQ(LayoutText(font(),
                       "a\x01"
                       "b",
                       style)
                .quads.size(),
            2u);
}

TEST_F(Layout, SizeTagsScaleTheirGlyphs) {
  const TextStyle style;
  const TextLayout small = LayoutText(font(), "A", style);
  const TextLayout big = LayoutText(font(), "<size=200%>A", style);
  ASSERT_EQ(small.quads.size(), 1u);
  ASSERT_EQ(big.quads.size(), 1u);
  EXPECT_TRUE(Near(big.quads[0].max - big.quads[0].min, (small.quads[0].max - small.quads[0].min) * 2));
  // The whole box doubles, its height as well as its width.
  EXPECT_TRUE(Near(big.size, small.size * 2));
}

TEST_F(Layout, TheEllipsisOverflowCutsAWideLineAndEndsItWithAnEllipsis) {
  TextStyle style;
  style.fontSize = 10;
  style.overflow = TextOverflow::Ellipsis;
  const float ellipsis = Advance(U'\u2026') * 10;
  // Room for exactly four letters and the ellipsis, so the first line of ten must end with 5
  // quads. The second line has two letters and fits uncut.
  style.maxWidth = 4 * Advance('W') * 10 + ellipsis;
  TextLayout layout = LayoutText(font(), "WWWWWWWWWW\nWW", style);
  EXPECT_TRUE(layout.cut);
  EXPECT_EQ(layout.lineCount, 2) << "no wrapping: the line break alone starts a line";
  ASSERT_EQ(LinesOf(layout).size(), 2u);
  EXPECT_EQ(LinesOf(layout)[0].size(), 5u) << "four letters and the ellipsis";
  EXPECT_LE(layout.size.x, style.maxWidth + kTolerance);
  // Less than one letter's width may be left over, which rules out a cut that drops more letters
  // than needed.
  EXPECT_GT(layout.size.x, style.maxWidth - Advance('W') * 10);

  style.maxWidth = 100 * 10;
  TextLayout wide = LayoutText(font(), "WWWWWWWWWW", style);
  EXPECT_FALSE(wide.cut);
  EXPECT_EQ(wide.quads.size(), 10u);
  // Compared without a tolerance: measuring and laying out must give the very same width.
  EXPECT_EQ(MeasureLayout(font(), "WWWWWWWWWW", style).size.x, wide.size.x);
}

}  // namespace
}  // namespace sf::test
