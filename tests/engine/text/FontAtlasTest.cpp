// The font atlas: loading DejaVu Sans, the distance-field atlas and its
// version, characters drawn in on first use, and the box font that stands in
// for a font file that is missing or damaged, with the error logged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/text/FontAtlas.h"
#include "engine/render/text/TextLayout.h"
#include "tests/engine/text/FontFiles.h"

namespace sf::test {
namespace {

// Tests how FontAtlas loads a font, fills its image and copes when either goes wrong. Most atlas
// tests follow one pattern: note the version, ask for glyphs, then see whether the version moved,
// which tells if something was drawn. The fallback tests write damaged copies of a real font to a
// scratch folder and expect the built-in box font and a logged error. The search tests change the
// SPINFALL_FONT environment variable, which the whole process shares, so their fixture puts it
// back afterwards. The last test covers the atlases shared through Default.
bool Overlap(const AtlasRect& a, const AtlasRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Collects the alpha bytes row by row from the top left, so two results for the same rectangle can
// be compared directly and the first element is its corner pixel.
std::vector<uint8_t> AlphaOf(const FontAtlas& font, const AtlasRect& r) {
  std::vector<uint8_t> alpha;
  for (int y = r.y; y < r.y + r.height; ++y)
    for (int x = r.x; x < r.x + r.width; ++x) alpha.push_back(font.AtlasImage().At(x, y)[3]);
  return alpha;
}

class DejaVuAtlas : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(std::filesystem::exists(kBoldFont)) << "fonts-dejavu-core is not installed";
  }
  // A fresh atlas per test: what one test draws in does not hide another's.
  std::shared_ptr<FontAtlas> font = FontAtlas::FromFile(kBoldFont);
};

TEST_F(DejaVuAtlas, LoadsTheFontWithItsMeasures) {
  EXPECT_FALSE(font->IsBuiltIn());
  EXPECT_EQ(font->Name(), kBoldFont);
  // DejaVu Sans: ascender 1901, descender -483 on a 2048 em.
  EXPECT_NEAR(font->Ascent(), 1901.0f / 2048, 1e-4);
  // The descent is negative, about -0.236 em, which is why the line height below subtracts it:
  // 0.928 + 0.236 = 1.164 em, plus the line gap.
  EXPECT_NEAR(font->Descent(), -483.0f / 2048, 1e-4);
  EXPECT_NEAR(font->LineHeight(), font->Ascent() - font->Descent() + font->LineGap(), 1e-6);
  const AtlasGlyph& space = font->Glyph(' ');
  // A space has nothing to draw but still moves the pen, so its advance has to be set.
  EXPECT_FALSE(space.Drawable());
  EXPECT_GT(space.advance, 0.2f);
  const AtlasGlyph& h = font->Glyph('H');
  EXPECT_TRUE(h.Drawable());
  EXPECT_GT(h.advance, 0.5f);
  EXPECT_GT(h.bearing, 0.0f);
  // The quad covers the outline and the field around it: from below the baseline to above the cap height.
  EXPECT_LT(h.offset.y, 0.0f);
  EXPECT_GT(h.offset.y + h.size.y, 0.7f);
  // The quad is measured in ems and the atlas rectangle in pixels; the two must agree, or the
  // glyph would be stretched when drawn.
  EXPECT_NEAR(h.size.x * font->SdfPixelsPerEm(), h.pixels.width, 1e-3);
}

TEST_F(DejaVuAtlas, AsciiAndLatin1AreInTheAtlasFromTheStart) {
  const uint64_t version = font->Version();
  EXPECT_GT(version, 0u);
  std::vector<AtlasRect> seen;
  for (char32_t c : {U'A', U'z', U'~', U'\u00E9', U'\u00FF', U'\u00C6', U'\u00BF'}) {
    const AtlasGlyph& glyph = font->Glyph(c);
    ASSERT_TRUE(glyph.Drawable()) << static_cast<uint32_t>(c);
    // Each glyph is compared with those before it, so all 21 pairs of the seven are covered.
    for (const AtlasRect& other : seen)
      EXPECT_FALSE(Overlap(glyph.pixels, other)) << static_cast<uint32_t>(c);
    seen.push_back(glyph.pixels);
  }
  // Looking up characters that are already in the atlas draws nothing, so the version stays as it
  // was.
  EXPECT_EQ(font->Version(), version);
}

TEST_F(DejaVuAtlas, AtlasHoldsDistancesInAlphaUnderWhite) {
  const Image& image = font->AtlasImage();
  ASSERT_EQ(image.width, FontAtlas::kAtlasSize);
  ASSERT_EQ(image.height, FontAtlas::kAtlasSize);
  // Steps over four bytes per pixel. Alpha, at i + 3, is left out because it holds the distances.
  for (size_t i = 0; i < image.rgba.size(); i += 4) {
    ASSERT_EQ(image.rgba[i], 255);
    ASSERT_EQ(image.rgba[i + 1], 255);
    ASSERT_EQ(image.rgba[i + 2], 255);
  }
  // Inside 'H' the field is above the edge value, around it below.
  const AtlasGlyph& h = font->Glyph('H');
  const std::vector<uint8_t> alpha = AlphaOf(*font, h.pixels);
  // With the edge at 128 / 255 this is 128, so the inside of the letter must rise above 178 and
  // the corner stay below 64.
  const auto edge = static_cast<uint8_t>(std::lround(font->SdfEdge() * 255));
  EXPECT_GT(*std::max_element(alpha.begin(), alpha.end()), edge + 50);
  EXPECT_LT(alpha.front(), edge / 2);  // the corner is in the padding
  EXPECT_NEAR(font->SdfEdge(), 128.0f / 255, 1e-6);
  // Alpha drops by 128 over the width of the padding, so a field that is 128 at the outline
  // reaches 0 at the outer border of the padding.
  EXPECT_NEAR(font->SdfPixelDistScale(), 128.0f / font->SdfPadding(), 1e-4);
}

TEST_F(DejaVuAtlas, ANewCharacterIsDrawnInOnFirstUseAndBumpsTheVersion) {
  // This reference is used again after another glyph has been added, so references returned by
  // Glyph must stay valid as the atlas grows.
  const AtlasGlyph& a = font->Glyph('A');
  const std::vector<uint8_t> before = AlphaOf(*font, a.pixels);
  const uint64_t version = font->Version();
  const AtlasGlyph& omega = font->Glyph(U'\u03A9');
  EXPECT_GT(font->Version(), version);
  ASSERT_TRUE(omega.Drawable());
  // Being drawable is not enough, as the replacement glyph is drawable too; the font's own omega
  // must have been found.
  EXPECT_NE(omega.fontGlyph, font->Glyph(0xFFFD).fontGlyph);
  EXPECT_FALSE(Overlap(omega.pixels, a.pixels));
  EXPECT_EQ(AlphaOf(*font, a.pixels), before);  // what was drawn stays where it was
  const uint64_t after = font->Version();
  // The second request finds the glyph already drawn, so the version does not move again.
  font->Glyph(U'\u03A9');
  EXPECT_EQ(font->Version(), after);
}

TEST_F(DejaVuAtlas, CharactersTheFontLacksShowAsTheReplacementGlyph) {
  const uint64_t version = font->Version();
  // The last two values lie beyond 0x10FFFF, the end of Unicode, so numbers that are no character
  // at all must be accepted as well.
  for (char32_t c : {char32_t{0x10FFFD}, char32_t{0xE0F0F}, char32_t{0x110000}, char32_t{0xFFFFFFFF}}) {
    EXPECT_EQ(font->Glyph(c).fontGlyph, font->Glyph(0xFFFD).fontGlyph) << static_cast<uint32_t>(c);
  }
  // The version was noted before the replacement glyph was first asked for, so that glyph is in
  // the atlas from the start and missing characters take up no new room.
  EXPECT_EQ(font->Version(), version);
}

TEST_F(DejaVuAtlas, KernsPairsTheFontKerns) {
  // Negative kerning moves the V closer to the A.
  EXPECT_LT(font->Kerning('A', 'V'), -0.01f);
  EXPECT_EQ(font->Kerning('H', 'H'), 0.0f);
}

TEST_F(DejaVuAtlas, AFullAtlasShowsNewCharactersAsReplacementsAndSaysSoOnce) {
  LogCapture log;
  // Greek, Cyrillic, symbols and the rest of DejaVu Sans: far more than the atlas holds.
  const int replacement = font->Glyph(0xFFFD).fontGlyph;
  char32_t c = 0x100;
  // Starts just past Latin-1, which is already in the atlas, and stops at the first logged line,
  // the sign that a glyph no longer fitted.
  for (; c < 0x2FFF && log.Lines().empty(); ++c) font->Glyph(c);
  ASSERT_TRUE(log.Contains("is full")) << "the atlas never filled";
  // The loop adds one after the call that logged. If 0x500 was refused, c is 0x501 when the loop
  // ends, so c - 1 is the character left out.
  const char32_t firstLeftOut = c - 1;
  EXPECT_EQ(font->Glyph(firstLeftOut).fontGlyph, replacement);
  const uint64_t version = font->Version();
  for (char32_t more : {U'\u2654', U'\u2655', U'\u263A'}) EXPECT_EQ(font->Glyph(more).fontGlyph, replacement);
  // A full atlas draws nothing more, so the version stands still, and the log keeps its one line
  // however many characters follow.
  EXPECT_EQ(font->Version(), version);
  EXPECT_EQ(log.Lines().size(), 1u);
  // What got in before stays usable.
  EXPECT_TRUE(font->Glyph('A').Drawable());
  // The first character the loop asked for still has its own glyph: filling up removes nothing.
  EXPECT_NE(font->Glyph(U'\u0100').fontGlyph, replacement);
}

struct DamagedFont {
  const char* name;
  // Takes the bytes by value, so each case damages its own copy and the next starts from the
  // intact font.
  std::function<std::vector<uint8_t>(std::vector<uint8_t>)> damage;
};

TEST(FontFallback, AMissingOrDamagedFontFileFallsBackToTheBoxFontWithAnError) {
  const ScratchFolder folder;
  const std::vector<uint8_t> real = ReadBytes(kBoldFont);
  ASSERT_FALSE(real.empty());
  const DamagedFont cases[] = {
      {"empty", [](auto) { return std::vector<uint8_t>{}; }},
      {"not a font",
       [](auto) {
         return std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'};
       }},
      {"cut in half",
       [](auto f) {
         f.resize(f.size() / 2);
         return f;
       }},
      {"cut in the table directory",
       [](auto f) {
         // The font's header takes 12 bytes and each directory entry 16, so 100 bytes end inside
         // the sixth entry: 12 + 5 * 16 = 92.
         f.resize(100);
         return f;
       }},
      {"em size of zero",
       [](auto f) {
         // Overwrites the em size. Outlines are scaled by dividing by it, so a zero has to be
         // refused before any glyph is measured.
         PutU16(f, TableOffset(f, "head") + 18, 0);
         return f;
       }},
      {"more metrics than glyphs",
       [](auto f) {
         // Claims 65535 horizontal metrics, more than the font has glyphs.
         PutU16(f, TableOffset(f, "hhea") + 34, 0xFFFF);
         return f;
       }},
      {"glyph index past the outlines",
       [](auto f) {
         const size_t loca = TableOffset(f, "loca");
         // The head table says whether glyph offsets take four bytes or two; the damage has to use
         // the same width to hit a whole entry.
         const bool longOffsets = f[TableOffset(f, "head") + 51] != 0;
         // Fills the second entry with 0xFF: bytes 4 to 7 of the table with long offsets, bytes 2
         // and 3 with short ones. This entry ends glyph 0 and starts glyph 1.
         for (size_t k = 0; k < (longOffsets ? 4u : 2u); ++k) f[loca + (longOffsets ? 4 : 2) + k] = 0xFF;
         return f;
       }},
      {"character map pointing outside",
       [](auto f) {
         const size_t cmap = TableOffset(f, "cmap");
         // Overwrites the offset in the first entry of the character map, so that it points far
         // past the end of the file.
         for (size_t k = 0; k < 4; ++k) f[cmap + 8 + k] = 0xF0;
         return f;
       }},
      {"collection pointing nowhere",
       [](auto) {
         return std::vector<uint8_t>{'t', 't', 'c', 'f', 0, 1, 0, 0, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0, 0, 0};
       }},
  };
  int n = 0;
  for (const DamagedFont& c : cases) {
    // The counter gives each case its own file, so the path looked for in the log belongs to this
    // case alone.
    const std::string path = folder.Write("font" + std::to_string(n++) + ".ttf", c.damage(real));
    LogCapture log;
    const std::shared_ptr<FontAtlas> font = FontAtlas::FromFile(path);
    EXPECT_TRUE(font->IsBuiltIn()) << c.name;
    // One line per bad font: the caller gets a usable font and the log is not flooded.
    ASSERT_EQ(log.Lines().size(), 1u) << c.name;
    EXPECT_TRUE(log.Contains(path)) << c.name << ": " << log.Lines()[0];
    EXPECT_TRUE(log.Contains("built-in box font")) << c.name;
  }
  LogCapture log;
  const std::shared_ptr<FontAtlas> missing =
      FontAtlas::FromFile((folder.Path() / "no-such-font.ttf").string());
  EXPECT_TRUE(missing->IsBuiltIn());
  EXPECT_TRUE(log.Contains("font: cannot use '" + (folder.Path() / "no-such-font.ttf").string() + "'"));
  EXPECT_EQ(missing->Name(), "built-in box font");
}

TEST(FontFallback, TheBoxFontLaysOutText) {
  LogCapture log;
  const std::shared_ptr<FontAtlas> font = FontAtlas::FromFile("/no/such/dir/DejaVuSans-Bold.ttf");
  ASSERT_TRUE(log.Contains("/no/such/dir/DejaVuSans-Bold.ttf"));
  const uint64_t version = font->Version();
  TextStyle style;
  // Narrow enough to force a break, so wrapping is tested with the box font as well.
  style.maxWidth = 5;
  const TextLayout layout = LayoutText(*font, "Hi there \u03A9mega", style);
  // "Hi", "there" and the last word have 2 + 5 + 5 = 12 characters; the two spaces make no quads.
  EXPECT_EQ(layout.quads.size(), 12u);  // every visible character is a box
  EXPECT_EQ(layout.lineCount, 2);
  EXPECT_GT(layout.size.x, 0.0f);
  EXPECT_LE(layout.size.x, 5.0f);
  EXPECT_EQ(font->Version(), version);  // one box serves every character
  for (const GlyphQuad& q : layout.quads) EXPECT_LT(q.min.x, q.max.x);
}

// Keeps the tests from leaving their SPINFALL_FONT behind for later ones. The optional tells a
// variable that was not set from one set to an empty text, so TearDown can restore either.
class FontSearchPlaces : public ::testing::Test {
 protected:
  void SetUp() override {
    // The text is copied at once, because the pointer from getenv may no longer be valid after a
    // later setenv.
    if (const char* value = std::getenv("SPINFALL_FONT")) saved = value;
  }
  void TearDown() override {
    if (saved)
      setenv("SPINFALL_FONT", saved->c_str(), 1);
    else
      unsetenv("SPINFALL_FONT");
  }
  std::optional<std::string> saved;
};

TEST_F(FontSearchPlaces, SpinfallFontComesFirstAsAFileOrAFolder) {
  const ScratchFolder folder;
  struct Row {
    std::string choice;
    FontWeight weight;
    std::string first;
  };
  // An empty choice gives the system font for the weight. A path that is no folder is taken as it
  // stands, whatever the weight and even if nothing is there, while a folder gets the weight's
  // file name added, which is why these rows need a real one.
  const Row rows[] = {
      {"", FontWeight::Bold, kBoldFont},
      {"", FontWeight::Regular, kRegularFont},
      {"/opt/fonts/Mine.ttf", FontWeight::Bold, "/opt/fonts/Mine.ttf"},
      {"/opt/fonts/Mine.ttf", FontWeight::Regular, "/opt/fonts/Mine.ttf"},
      {folder.Path().string(), FontWeight::Bold, (folder.Path() / "DejaVuSans-Bold.ttf").string()},
      {folder.Path().string(), FontWeight::Regular, (folder.Path() / "DejaVuSans.ttf").string()},
  };
  for (const Row& row : rows) {
    // The choice is passed as an argument, so these rows do not depend on the environment.
    const FontSearch search = FindFontCandidates(row.weight, row.choice);
    ASSERT_FALSE(search.paths.empty());
    EXPECT_EQ(search.paths.front(), row.first) << row.choice;
    EXPECT_EQ(search.userChoice, row.choice);
  }
}

TEST_F(FontSearchPlaces, ABrokenSpinfallFontIsReportedAndTheSystemFontUsed) {
  const ScratchFolder folder;
  const std::string bad = folder.Write("bad.ttf", {'n', 'o', 'p', 'e'});
  // Covers both ways a choice can fail: a file that exists but is no font, and a path with nothing
  // there.
  for (const std::string& choice : {bad, (folder.Path() / "missing.ttf").string()}) {
    setenv("SPINFALL_FONT", choice.c_str(), 1);
    LogCapture log;
    const std::shared_ptr<FontAtlas> font = FontAtlas::Load(FontWeight::Bold);
    // The box font is the last resort: while a system font can be loaded, a bad choice only costs
    // a log line.
    EXPECT_FALSE(font->IsBuiltIn()) << choice;
    EXPECT_EQ(font->Name(), kBoldFont);
    EXPECT_TRUE(log.Contains(choice)) << choice;
  }
  setenv("SPINFALL_FONT", kRegularFont.c_str(), 1);
  // A working choice wins over the weight: bold is asked for, yet the regular file named by the
  // variable is loaded.
  EXPECT_EQ(FontAtlas::Load(FontWeight::Bold)->Name(), kRegularFont);
}

TEST(FontDefaults, EachWeightIsLoadedOncePerProcess) {
  const std::shared_ptr<FontAtlas> bold = FontAtlas::Default();
  // Compares pointers, so it shows that the same atlas is shared and that bold is the weight used
  // when none is given.
  EXPECT_EQ(FontAtlas::Default(FontWeight::Bold), bold);
  const std::shared_ptr<FontAtlas> regular = FontAtlas::Default(FontWeight::Regular);
  EXPECT_EQ(FontAtlas::Default(FontWeight::Regular), regular);
  EXPECT_NE(regular, bold);
  // With the variable set, the names depend on the user's own font, so they are compared only when
  // it is not.
  if (!std::getenv("SPINFALL_FONT")) {
    EXPECT_EQ(bold->Name(), kBoldFont);
    EXPECT_EQ(regular->Name(), kRegularFont);
  }
}

}  // namespace
}  // namespace sf::test
