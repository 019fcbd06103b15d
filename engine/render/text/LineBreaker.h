// LineBreaker: splits a row of laid-out items into lines, at line breaks and,
// when a width is given, by words: a line wraps at its last space before the
// width runs out, and a word longer than a whole line breaks between
// characters. Spaces where a line wraps are dropped, and spaces at a line's
// end do not count towards its width. Every line holds at least one item
// before it wraps, so breaking always finishes.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace sf {

/// One thing on a line as the breaker sees it, in final units.
struct LineItem {
  float advance = 0;       ///< pen movement
  float kerning = 0;       ///< pen adjustment before it, when it follows another item on its line
  bool space = false;      ///< a space lines may wrap at
  bool lineBreak = false;  ///< ends the line; belongs to none
};

/// The items [begin, end) of one line and its width up to the end of its last non-space item.
struct LineSpan {
  size_t begin = 0, end = 0;
  float width = 0;
};

/// The lines of `items`; `maxWidth` <= 0 wraps only at line breaks. No items, no lines; a
/// final line break starts one more, empty, line.
std::vector<LineSpan> BreakLines(std::span<const LineItem> items, float maxWidth);

}  // namespace sf
