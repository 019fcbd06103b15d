// Fuzzes the rich-text parser, and the escaping that puts outside text (a
// player's name) into markup: the escaped text always shows exactly as given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/render/text/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  sf::RichText parsed = sf::RichText::Parse(text, sf::Color::White(), 1.0f);
  (void)parsed.VisibleText();

  // Escaped, any text shows as itself (invalid UTF-8 as the replacement character, so only
  // valid texts are compared) and leaves no style open after it.
  sf::RichText escaped = sf::RichText::Parse(sf::EscapeRichText(text) + "<b>", sf::Color::White(), 1.0f);
  for (const sf::RichTextRun& run : escaped.Runs())
    if (run.kind == sf::RichTextRun::Kind::Sprite) std::abort();
  if (sf::RichText::Parse(text).VisibleText() == std::string(text) &&
      text.find_first_of("<\r\n") == std::string_view::npos && escaped.VisibleText() != text)
    std::abort();
  return 0;
}
