#include "engine/render/text/LineBreaker.h"

namespace sf {

namespace {

/// Where one line stopped and where the next begins.
struct LineEnd {
  LineSpan span;
  size_t next = 0;
  bool wrapped = false;   ///< ended by the width, not by a break
  bool finished = false;  ///< ran to the end of the items
};

LineEnd BreakOneLine(std::span<const LineItem> items, size_t start, float maxWidth) {
  const bool wrap = maxWidth > 0;
  const float limit = maxWidth * 1.0001f + 1e-6f;  // a line exactly as wide as allowed still fits
  float pen = 0, width = 0, widthAtSpace = 0;
  bool ink = false;
  size_t lastSpace = 0;
  bool hasSpace = false;
  for (size_t i = start; i < items.size(); ++i) {
    const LineItem& item = items[i];
    if (item.lineBreak) return {{start, i, width}, i + 1, false, false};
    const float right = pen + (i > start ? item.kerning : 0) + item.advance;
    if (wrap && ink && !item.space && right > limit) {
      if (hasSpace) return {{start, lastSpace, widthAtSpace}, lastSpace + 1, true, false};
      return {{start, i, width}, i, true, false};
    }
    pen = right;
    if (!item.space) {
      ink = true;
      width = right;
    } else if (ink) {
      hasSpace = true;
      lastSpace = i;
      widthAtSpace = width;
    }
  }
  return {{start, items.size(), width}, items.size(), false, true};
}

}  // namespace

std::vector<LineSpan> BreakLines(std::span<const LineItem> items, float maxWidth) {
  std::vector<LineSpan> lines;
  if (items.empty()) return lines;
  size_t start = 0;
  bool wrapped = false;
  while (true) {
    if (wrapped)
      while (start < items.size() && items[start].space) ++start;  // the spaces a line wrapped at go
    const LineEnd end = BreakOneLine(items, start, maxWidth);
    lines.push_back(end.span);
    if (end.finished) break;
    start = end.next;
    wrapped = end.wrapped;
    if (start >= items.size()) {
      // The items ended with a line break: the text goes on with an empty line.
      lines.push_back({items.size(), items.size(), 0});
      break;
    }
  }
  return lines;
}

}  // namespace sf
