// GlyphSource: where a FontAtlas gets the shapes and measures of its glyphs,
// a TrueType font or the built-in box font. Everything is in em (1 = the
// font size) with y up, except the distance-field bitmaps, which are pixels
// with rows from the top, as the atlas stores them.
#pragma once

#include <cstdint>
#include <vector>

namespace sf {

/// The vertical measures of a font, in em: ascent above the baseline, descent below it
/// (negative). The defaults are the box font's, and stand in for a font's unusable ones.
struct FontMetrics {
  float ascent = 0.8f, descent = -0.2f, lineGap = 0;
};

/// The horizontal measures of one glyph, in em.
struct GlyphMetrics {
  float advance = 0;  ///< how far the pen moves after the glyph
  float bearing = 0;  ///< from the pen to the left edge of the outline
};

/// How glyphs are drawn into distance fields, as stbtt_GetGlyphSDF takes it. The
/// defaults are the atlas's: 40 pixels per em with 5 pixels of field around
/// the outline, sharp from small labels to full-screen titles, with room for
/// outlines; the value falls from the edge to 0 across the padding.
struct SdfSettings {
  float pixelsPerEm = 40;
  int padding = 5;                    ///< pixels of field around the outline
  uint8_t onEdge = 128;               ///< the value on the outline; more is inside
  float pixelDistScale = 128.0f / 5;  ///< value change per pixel of distance
};

/// A glyph's distance field: one byte per pixel, rows from the top, placed at
/// (xOffset, yOffset) pixels from the pen on the baseline (y down).
struct SdfBitmap {
  int width = 0, height = 0, xOffset = 0, yOffset = 0;
  std::vector<uint8_t> values;
  bool Empty() const { return width <= 0 || height <= 0; }
};

class GlyphSource {
 public:
  virtual ~GlyphSource() = default;

  virtual FontMetrics VerticalMetrics() const = 0;
  /// The font's glyph for `codepoint`; 0 when the font has none.
  virtual int GlyphIndex(char32_t codepoint) const = 0;
  virtual GlyphMetrics HorizontalMetrics(int glyph) const = 0;
  /// The extra pen movement between two glyphs side by side (negative pulls them together), in em.
  virtual float Kerning(int left, int right) const = 0;
  /// The glyph's distance field; empty for a glyph with nothing to draw (a space).
  virtual SdfBitmap RenderSdf(int glyph, const SdfSettings& settings) const = 0;
};

}  // namespace sf
