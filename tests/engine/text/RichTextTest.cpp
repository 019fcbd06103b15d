// Rich text as the game's texts write it: colour and size stacks, sprites,
// breaks, what shows literally, and escaping of names from outside.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/text/RichText.h"
#include "engine/render/text/Utf8.h"

namespace sf::test {
namespace {

// Parses short markup strings with RichText::Parse and compares the runs that come out with the
// exact text, colour and size expected. ShownPieces flattens the runs into Shown values, which
// compare with == and print through the stream operator when a check fails. VisibleText is used
// where only the characters matter. Bold has no place in Shown, so the tests that care about it
// read the runs directly. The escape tests feed EscapeRichText output back through the parser and
// check that a hostile name neither changes its own style nor that of the text after it.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBase{0.25f, 0.5f, 0.75f, 1};

/// Each run as what it shows and in what style, so a case states its whole
/// result in one line: "a" in the base colour, "b" red...
struct Shown {
  std::string text;  // the characters of a run, "\n" for a break, "[sprite N]" for a sprite
  Color color;
  float size;
  // Sizes are compared exactly, without a tolerance, so the expected values must be floats the
  // parser reaches exactly, such as 0.5 * 0.5 = 0.25.
  bool operator==(const Shown&) const = default;
};

// Keeps one piece per run, in run order, so a row also fixes how the text is divided into runs.
// Bold is dropped here: a bold "a" and a plain "a" give equal pieces.
std::vector<Shown> ShownPieces(const RichText& text) {
  std::vector<Shown> out;
  for (const RichTextRun& run : text.Runs()) {
    switch (run.kind) {
      case RichTextRun::Kind::Text:
        out.push_back({EncodeUtf8(run.text), run.color, run.size});
        break;
      case RichTextRun::Kind::LineBreak:
        out.push_back({"\n", run.color, run.size});
        break;
      case RichTextRun::Kind::Sprite:
        out.push_back({"[sprite " + std::to_string(run.sprite) + "]", run.color, run.size});
        break;
    }
  }
  return out;
}

// GoogleTest finds this operator through the namespace of Shown and uses it to print mismatches;
// alpha is written separately next to the RGB hex.
std::ostream& operator<<(std::ostream& os, const Shown& s) {
  return os << "'" << s.text << "' #" << s.color.ToHexRGB() << " a" << s.color.a << " size " << s.size;
}

TEST(RichTextStyles, TagsSetColourSizeAndSpritesAsTheGameWritesThem) {
  struct Row {
    const char* markup;
    std::vector<Shown> expected;
  };
  // The last two digits of an eight-digit colour are its alpha: 0x80 is 128, so alpha is 128 /
  // 255.
  const Color half{1, 0, 0, 128 / 255.0f};
  // Percentages multiply the size in force, so 50% inside 50% gives 0.25 and 50% inside 3 gives
  // 1.5; a closing tag returns to the size before. A carriage return with a line feed counts as
  // one break, and a lone carriage return also breaks. Text on both sides of a noparse end is one
  // run when the style is the same.
  const Row rows[] = {
      {"a<color=#FF0000>b</color>c", {{"a", kBase, 1}, {"b", kRed, 1}, {"c", kBase, 1}}},
      {"<color=red>a<color=#00FF00>b</color>c</color>d",
       {{"a", kRed, 1}, {"b", kGreen, 1}, {"c", kRed, 1}, {"d", kBase, 1}}},
      {"<color=#FF000080>a", {{"a", half, 1}}},
      {"<COLOR=Red>a</Color>b", {{"a", kRed, 1}, {"b", kBase, 1}}},
      // Extra closing tags are dropped; an unclosed tag holds to the end.
      {"<color=lime>a</color></color></color>b", {{"a", kGreen, 1}, {"b", kBase, 1}}},
      {"<color=red>a", {{"a", kRed, 1}}},
      {"<size=50%>a<size=50%>b</size>c</size>d",
       {{"a", kBase, 0.5f}, {"b", kBase, 0.25f}, {"c", kBase, 0.5f}, {"d", kBase, 1}}},
      {"<size=3>a<size=50%>b</size></size>c", {{"a", kBase, 3}, {"b", kBase, 1.5f}, {"c", kBase, 1}}},
      {"<size=0.75>a", {{"a", kBase, 0.75f}}},
      {"<color=red><sprite=12>x</color>", {{"[sprite 12]", kRed, 1}, {"x", kRed, 1}}},
      {"<sprite=0><sprite=007>", {{"[sprite 0]", kBase, 1}, {"[sprite 7]", kBase, 1}}},
      {"a<br>b\nc\r\nd\re",
       {{"a", kBase, 1},
        {"\n", kBase, 1},
        {"b", kBase, 1},
        {"\n", kBase, 1},
        {"c", kBase, 1},
        {"\n", kBase, 1},
        {"d", kBase, 1},
        {"\n", kBase, 1},
        {"e", kBase, 1}}},
      {"<color=red>a<br></color>", {{"a", kRed, 1}, {"\n", kRed, 1}}},
      {"<b>a</b>", {{"a", kBase, 1}}},
      {"<noparse><color=red>a</noparse>b", {{"<color=red>ab", kBase, 1}}},
      {"<noparse></NOPARSE><color=red>a", {{"a", kRed, 1}}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ShownPieces(RichText::Parse(row.markup, kBase, 1)), row.expected) << row.markup;
  }
}

TEST(RichTextStyles, BoldIsCarriedOnRunsAndNests) {
  // Bold nests by depth: the first closing tag only leaves the inner level, so "d" is still bold.
  // The third closing tag has nothing to close, and "e" and "f" stay plain.
  const RichText text = RichText::Parse("a<b>b<b>c</b>d</b>e</b>f");
  std::string bold;
  for (const RichTextRun& run : text.Runs())
    if (run.bold) bold += EncodeUtf8(run.text);
  EXPECT_EQ(bold, "bcd");
  EXPECT_EQ(text.VisibleText(), "abcdef");
}

TEST(RichTextStyles, RunsOfOneStyleAreMerged) {
  const RichText text = RichText::Parse("ab<color=red></color>cd<b></b>ef");
  // Fatal on failure, because the next line indexes the first run.
  ASSERT_EQ(text.Runs().size(), 1u);
  EXPECT_EQ(text.Runs()[0].text, U"abcdef");
}

TEST(RichTextLiterals, WhatIsNotAWellFormedKnownTagShowsAsWritten) {
  // A rejected tag must come back character for character. Had one of the sprite cases been
  // accepted, ShownPieces would give "[sprite N]" and the joined text would differ from the
  // markup.
  const char* cases[] = {
      "<i>x</i>",               // unknown tags
      "<color=nosuchcolour>x",  // unknown colour
      "<color=#GG0000>x",       // not hex
      "<color=#FF000>x",        // five digits: no colour form
      "<color=>x",
      "<color = red>x",  // spaces are not allowed inside a tag
      "<sprite=-1>",
      "<sprite=x>",
      "<sprite=>",
      "<sprite=1234567890>",  // too large for a sprite number
      "<size=-5>",
      "<size=abc%>",
      "<size=1e3>",
      "<size=5.>",
      "<size=99999>",
      "<br/>",
      "<",
      ">",
      "<<>>",
      "a < b > c",
      "<color=red",  // never closed
      "</>",
      "<>",
      "<noparsex>",
  };
  for (const char* markup : cases) {
    const RichText text = RichText::Parse(markup, kBase);
    std::string shown;
    for (const Shown& piece : ShownPieces(text)) {
      // The colour is checked too, so a tag that is shown but still changes the style fails.
      EXPECT_EQ(piece.color, kBase) << markup;
      shown += piece.text;
    }
    EXPECT_EQ(shown, markup) << markup;
  }
}

TEST(RichTextLiterals, AKnownTagRightAfterABrokenOneStillWorks) {
  // The first tag has no closing bracket before the second one opens, so it becomes plain text,
  // and reading must resume at the second opening bracket for blue to take effect.
  const RichText text = RichText::Parse("<color=red<color=blue>x", kBase);
  EXPECT_EQ(text.VisibleText(), "<color=redx");
  EXPECT_EQ(text.Runs().back().color, (Color{0, 0, 1, 1}));
}

TEST(RichTextLiterals, ShortColourFormsAreRead) {
  EXPECT_EQ(RichText::Parse("<color=#F00>a").Runs()[0].color, kRed);
  // A short form doubles each digit: F becomes FF, and the alpha digit 8 becomes 0x88, which is
  // 136 / 255.
  EXPECT_EQ(RichText::Parse("<color=#F008>a").Runs()[0].color.a, 0x88 / 255.0f);
}

TEST(RichTextLiterals, NoparseWithoutCloseRunsToTheEnd) {
  const RichText text = RichText::Parse("<noparse><b>x<color=red>y");
  EXPECT_EQ(text.VisibleText(), "<b>x<color=red>y");
  // Parse is called without a base colour here, and white is what it then uses.
  for (const RichTextRun& run : text.Runs()) EXPECT_EQ(run.color, Color::White());
}

TEST(RichTextLiterals, LineBreaksStillBreakInsideNoparse) {
  EXPECT_EQ(RichText::Parse("<noparse>a\nb<br></noparse>").VisibleText(), "a\nb<br>");
}

TEST(RichTextLiterals, LongUnclosedTextIsReadInOnePassWithoutLosingCharacters) {
  // No closing bracket ever comes, so all 5000 starts, 40,000 characters together, must be given
  // up as tags and kept as text.
  std::string markup;
  for (int i = 0; i < 5000; ++i) markup += "<color=#";
  EXPECT_EQ(RichText::Parse(markup).VisibleText(), markup);
}

TEST(RichTextUtf8, InvalidBytesShowAsReplacementCharactersAndKeepWhatFollows) {
  struct Row {
    std::string bytes;
    std::string visible;
  };
  const std::string fffd = "\xEF\xBF\xBD";
  // The number of replacements follows how far a sequence was valid: E2 82 is a proper start and
  // gives one, while A0 may not follow ED, so those three bytes give one each. Literals are split
  // before "a" because a hex escape would otherwise take that letter as another digit.
  const Row rows[] = {
      {"Zo\xC3\xAB", "Zo\xC3\xAB"},                // valid two-byte
      {"\xF0\x9F\x99\x82!", "\xF0\x9F\x99\x82!"},  // valid four-byte
      {"a\xC3", "a" + fffd},                       // cut short at the end
      {"\xC3<color=red>b", fffd + "b"},            // cut short before a tag: the tag still works
      {"\xE2\x82"
       "a",
       fffd + "a"},                                     // one U+FFFD for a cut-short piece
      {"\xC0\xAF", fffd + fffd},                        // overlong
      {"\xED\xA0\x80", fffd + fffd + fffd},             // surrogate
      {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},  // past U+10FFFF
      {"\xFF"
       "a",
       fffd + "a"},
      {"\x80\x80", fffd + fffd},  // stray continuations
  };
  for (const Row& row : rows) EXPECT_EQ(RichText::Parse(row.bytes).VisibleText(), row.visible);
  EXPECT_EQ(RichText::Parse("\xC3<color=red>b").Runs().back().color, kRed);
}

TEST(RichTextEscape, NastyNamesShowExactlyAndLeaveTheStyleAfterThemAlone) {
  const std::string names[] = {
      "<color=red>X",
      "</color>",
      "</noparse>",
      "</NoParse>after",
      "<noparse>",
      "a</noparse><color=red>b",
      "<sprite=3>",
      "<br>",
      "<size=500%>BIG",
      "</size></b>",
      "<b>bold",
      "<<noparse>>",
      "</noparse</noparse>>",
      "<",
      "x<",
      "plain name",
      "",
      "Zo\xC3\xAB \xF0\x9F\x99\x82",
      "two\nlines",
      "</noparse></noparse></noparse>",
      "<color=#00FF00>",
  };
  for (const std::string& name : names) {
    // Inside a colour the game sets, then plain text after it.
    const std::string markup = "<color=red>" + EscapeRichText(name) + "</color>tail";
    // A base size of 2 lets the last check notice a size left behind by the name.
    const RichText text = RichText::Parse(markup, kBase, 2);
    EXPECT_EQ(text.VisibleText(), name + "tail") << name;
    std::vector<Shown> shown = ShownPieces(text);
    ASSERT_FALSE(shown.empty()) << name;
    // The tail is a run of its own because its colour differs from the red before it; for the
    // empty name it is the sole piece, and the loop after pop_back has nothing to check.
    EXPECT_EQ(shown.back(), (Shown{"tail", kBase, 2})) << name;
    shown.pop_back();
    for (const Shown& piece : shown) EXPECT_EQ(piece.color, kRed) << name << ": " << piece;
    for (const RichTextRun& run : text.Runs()) {
      // Pieces do not show bold, and a sprite would keep the red colour, so both are checked on
      // the runs.
      EXPECT_NE(run.kind, RichTextRun::Kind::Sprite) << name;
      EXPECT_FALSE(run.bold) << name;
    }
  }
}

TEST(RichTextEscape, TextWithoutTagsIsLeftAsItIs) {
  EXPECT_EQ(EscapeRichText("Player 1 > all"), "Player 1 > all");
  EXPECT_EQ(EscapeRichText(""), "");
}

TEST(RichTextEscape, InvalidBytesInANameCannotSwallowTheEscape) {
  // E2 82 still waits for a third byte. A decoder that took whatever comes next would eat the
  // start of the tag or of its escape, and the rest would be parsed as markup.
  const std::string name = "bad\xE2\x82<color=red>";
  const RichText text = RichText::Parse(EscapeRichText(name) + "tail");
  EXPECT_EQ(text.VisibleText(), "bad\xEF\xBF\xBD<color=red>tail");
  for (const RichTextRun& run : text.Runs()) EXPECT_EQ(run.color, Color::White());
}

}  // namespace
}  // namespace sf::test
