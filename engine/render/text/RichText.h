// RichText: the markup of the game's texts, read into runs of one style.
// Known tags: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> (names and
// forms as Color::ParseHtml reads them) and </color>, nested on a stack;
// <size=NN%> (of the enclosing size), <size=NN> (in the same units as the
// base size) and </size>; <b> and </b>; <sprite=N> (an inline sprite);
// <br> and "\n" line breaks; <noparse>...</noparse>, inside which nothing is
// a tag. Tag names ignore case. Anything else, a malformed tag, an unknown
// tag or a stray '<', shows literally; a closing tag with nothing open is
// dropped. Parsing never fails and takes one pass over the text.
//
// Texts from outside (a player's name, a remote value) go through
// EscapeRichText before they are put into markup, so they show exactly as
// given and cannot change the style of what follows them:
//
//   std::string label = "<sprite=4> " + sf::EscapeRichText(name);
//   sf::RichText text = sf::RichText::Parse(label, sf::Color::White(), 1.0f);
//   for (const sf::RichTextRun& run : text.Runs()) ...
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace sf {

/// One piece of parsed text: characters of one style, an inline sprite or a line break.
struct RichTextRun {
  enum class Kind { Text, Sprite, LineBreak };
  Kind kind = Kind::Text;
  std::u32string text;  ///< the characters of a Text run, with no tags left in them
  int sprite = -1;      ///< the number N of a Sprite run
  Color color;          ///< the colour in force where the run stands
  float size = 1;       ///< the font size in force where the run stands
  bool bold = false;
};

class RichText {
 public:
  /// Reads `markup` with `color` and `size` in force outside every tag. Invalid UTF-8 becomes U+FFFD.
  static RichText Parse(std::string_view markup, Color color = Color::White(), float size = 1);

  const std::vector<RichTextRun>& Runs() const { return runs_; }
  /// The characters a reader sees, in UTF-8: tags removed, line breaks as "\n", sprites left out.
  std::string VisibleText() const;

 private:
  std::vector<RichTextRun> runs_;
};

/// Markup that shows `text` literally, whatever tags it holds, and leaves the style after it unchanged.
std::string EscapeRichText(std::string_view text);

}  // namespace sf
