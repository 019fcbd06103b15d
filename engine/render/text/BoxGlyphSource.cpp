/*
 * Draws a hollow box from arithmetic alone. Characters map to one of two glyph numbers, which then
 * select the measures and whether a field is drawn. The field comes from two nested rectangles,
 * whose signed distances are combined per pixel and scaled into bytes around the edge value.
 */
#include "engine/render/text/BoxGlyphSource.h"

#include <algorithm>
#include <cmath>

namespace sf {

namespace {

// The box, in em: its outer edges and the thickness of its stroke.
constexpr float kLeft = 0.08f, kRight = 0.52f, kBottom = 0, kTop = 0.7f, kStroke = 0.08f;
constexpr float kBoxAdvance = 0.6f, kSpaceAdvance = 0.32f;

bool IsSpace(char32_t c) {
  return c == ' ' || c == '\t' || c == 0xA0 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

/// Signed distance from (x, y) to a rectangle's edge: negative inside.
float BoxDistance(float x, float y, float left, float bottom, float right, float top) {
  const float dx = std::max(left - x, x - right), dy = std::max(bottom - y, y - top);
  const float outside = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f));
  // One of the two terms is always 0: outside, the straight-line distance counts; inside, the
  // larger of dx and dy, which belongs to the nearest edge.
  return outside + std::min(std::max(dx, dy), 0.0f);
}

}  // namespace

int BoxGlyphSource::GlyphIndex(char32_t codepoint) const {
  // Never 0, the mark of a missing character, so this font counts as having every one.
  return IsSpace(codepoint) ? kSpaceGlyph : kBoxGlyph;
}

GlyphMetrics BoxGlyphSource::HorizontalMetrics(int glyph) const {
  if (glyph == kSpaceGlyph) return {kSpaceAdvance, 0};
  return {kBoxAdvance, kLeft};
}

SdfBitmap BoxGlyphSource::RenderSdf(int glyph, const SdfSettings& settings) const {
  SdfBitmap bitmap;
  if (glyph != kBoxGlyph) return bitmap;
  const float px = settings.pixelsPerEm;
  // Rounding outwards keeps the whole box in the bitmap: at 40 pixels per em with padding 5, x
  // runs from 3 - 5 = -2 to 21 + 5 = 26, so 28 columns.
  const int x0 = static_cast<int>(std::floor(kLeft * px)) - settings.padding;
  const int x1 = static_cast<int>(std::ceil(kRight * px)) + settings.padding;
  const int y0 = static_cast<int>(std::floor(-kTop * px)) - settings.padding;  // pixels, y down
  const int y1 = static_cast<int>(std::ceil(-kBottom * px)) + settings.padding;
  bitmap.width = x1 - x0;
  bitmap.height = y1 - y0;
  bitmap.xOffset = x0;
  bitmap.yOffset = y0;
  bitmap.values.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
  for (int row = 0; row < bitmap.height; ++row) {
    for (int col = 0; col < bitmap.width; ++col) {
      // The pixel's centre in em, y up.
      const float x = (x0 + col + 0.5f) / px, y = -(y0 + row + 0.5f) / px;
      const float outer = BoxDistance(x, y, kLeft, kBottom, kRight, kTop);
      const float inner =
          BoxDistance(x, y, kLeft + kStroke, kBottom + kStroke, kRight - kStroke, kTop - kStroke);
      const float inside = std::min(-outer, inner);  // positive within the stroke
      // Midway through a stroke, inside is 0.04 em; the default settings then give 128 + 0.04 * 40
      // * 25.6, just under 169.
      const float value = settings.onEdge + inside * px * settings.pixelDistScale;
      bitmap.values[static_cast<size_t>(row) * bitmap.width + col] =
          static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f));
    }
  }
  return bitmap;
}

}  // namespace sf
