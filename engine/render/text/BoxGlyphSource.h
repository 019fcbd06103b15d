// BoxGlyphSource: the font of last resort, built into the game, used when no
// font file can be read. Every visible character is the same hollow box and
// every space a gap, so text still lays out, wraps and measures sensibly and
// the game never depends on a file being there.
#pragma once

#include "engine/render/text/GlyphSource.h"

namespace sf {

class BoxGlyphSource final : public GlyphSource {
 public:
  static constexpr int kSpaceGlyph = 1;
  static constexpr int kBoxGlyph = 2;

  FontMetrics VerticalMetrics() const override { return {}; }
  int GlyphIndex(char32_t codepoint) const override;
  GlyphMetrics HorizontalMetrics(int glyph) const override;
  float Kerning(int, int) const override { return 0; }
  SdfBitmap RenderSdf(int glyph, const SdfSettings& settings) const override;
};

}  // namespace sf
