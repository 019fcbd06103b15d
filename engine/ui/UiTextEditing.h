// UiTextEditing: the rules for text a player types into a field, on UTF-8
// strings: which characters may be typed (printable ones: no control
// characters, no line or paragraph separators, no U+FFFD standing in for
// broken bytes), how many characters (not bytes) a text holds, and taking
// the last character off without ever cutting a multi-byte character. Every
// string these functions return is well-formed UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sf {

/// True for a character a player may type into a text field.
bool IsTypable(char32_t c);
/// The number of characters (codepoints) of well-formed UTF-8 text.
size_t CountCharacters(std::string_view utf8);
/// Takes the last character (all of its bytes) off well-formed UTF-8 text; false when empty.
bool RemoveLastCharacter(std::string& utf8);

struct TypedText {
  std::string text;    ///< what was kept, well-formed UTF-8
  size_t dropped = 0;  ///< characters left out as not typable (broken bytes count as one each)
  bool cut = false;    ///< characters left out for the limit
};

/// Appends the typable characters of `typed` to `base` up to `limit` characters in all
/// (0 or less: no limit). `base` must already be well-formed.
TypedText AppendTyped(std::string_view base, std::string_view typed, int limit);

}  // namespace sf
