// RichTextTag: what the inside of one "<...>" of rich text means, if it is a
// tag the text engine knows. Reading it never fails: text that is not a
// well-formed known tag reads as Unknown, and the caller shows it literally.
#pragma once

#include <string_view>

#include "engine/core/Color.h"

namespace sf {

struct RichTextTag {
  enum class Kind {
    Unknown,
    ColorOpen,
    ColorClose,
    SizeOpen,
    SizeClose,
    BoldOpen,
    BoldClose,
    Sprite,
    LineBreak,
    NoparseOpen,
    NoparseClose,
  };
  Kind kind = Kind::Unknown;
  Color color;                ///< the colour of ColorOpen
  float size = 0;             ///< the size of SizeOpen: a factor when sizeIsFactor, else a size
  bool sizeIsFactor = false;  ///< <size=NN%> gives a factor of the enclosing size
  int sprite = -1;            ///< the sprite number of Sprite

  /// Reads the text between '<' and '>' (both left out), e.g. "color=#FF0000" or "/size".
  static RichTextTag Read(std::u32string_view inside);

  /// The longest inside of a known tag, so a reader never scans far for a '>'.
  static constexpr size_t kMaxInsideLength = 32;
};

}  // namespace sf
