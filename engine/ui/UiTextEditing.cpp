/*
 * Filters, counts and trims typed text by codepoint, relying on the bit pattern of UTF-8 bytes.
 * AppendTyped decodes the input, drops what IsTypable refuses and measures the rest against the
 * limit.
 */
#include "engine/ui/UiTextEditing.h"

#include "engine/render/text/Utf8.h"

namespace sf {

bool IsTypable(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;  // control characters
  if (c == 0x2028 || c == 0x2029) return false;            // line and paragraph separators
  if (c >= 0xD800 && c <= 0xDFFF) return false;            // surrogates are no characters
  if (c == kReplacementCharacter || c == 0xFFFE || c == 0xFFFF || c > 0x10FFFF) return false;
  return true;
}

size_t CountCharacters(std::string_view utf8) {
  size_t count = 0;
  // Continuation bytes look like 10xxxxxx, so only first bytes count: the two bytes C3 A9 make one
  // character.
  for (char ch : utf8)
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++count;
  return count;
}

bool RemoveLastCharacter(std::string& utf8) {
  if (utf8.empty()) return false;
  size_t end = utf8.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
  utf8.erase(end);
  return true;
}

TypedText AppendTyped(std::string_view base, std::string_view typed, int limit) {
  TypedText out{std::string(base), 0, false};
  size_t count = CountCharacters(base);
  for (char32_t c : DecodeUtf8(typed)) {
    if (!IsTypable(c)) {
      ++out.dropped;
      continue;
    }
    if (limit > 0 && count >= static_cast<size_t>(limit)) {
      out.cut = true;
      // Going on instead of stopping keeps the dropped count complete for input beyond the limit.
      continue;
    }
    AppendUtf8(out.text, c);
    ++count;
  }
  return out;
}

}  // namespace sf
