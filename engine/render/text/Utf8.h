// Utf8: turns the bytes of a text (a label, a player's name, a line of a text
// asset) into Unicode codepoints and back. Decoding never fails: every byte
// sequence that is not well-formed UTF-8 becomes U+FFFD, one per maximal
// ill-formed piece, as Unicode recommends, so broken names still show
// something and never eat the characters that follow them.
#pragma once

#include <string>
#include <string_view>

namespace sf {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// The codepoints of `bytes`; ill-formed pieces, surrogates and overlong forms come out as U+FFFD.
std::u32string DecodeUtf8(std::string_view bytes);

/// Appends the UTF-8 form of `codepoint`; a value that is no Unicode scalar value appends U+FFFD.
void AppendUtf8(std::string& out, char32_t codepoint);

/// The UTF-8 form of `text`.
std::string EncodeUtf8(std::u32string_view text);

}  // namespace sf
