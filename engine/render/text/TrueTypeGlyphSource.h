// TrueTypeGlyphSource: glyphs from a TrueType or OpenType font file, read
// with stb_truetype: measures, kerning pairs and signed distance fields. A
// file that is missing, too large or fails the table check is refused with
// a reason rather than handed to the reader.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/text/GlyphSource.h"

namespace sf {

class TrueTypeGlyphSource final : public GlyphSource {
 public:
  /// Font files larger than this are refused: no font the game uses is near it.
  static constexpr uintmax_t kMaxFileBytes = 64u << 20;

  /// Reads the font at `path`; nullptr, with `error` saying why, when it cannot be used.
  static std::unique_ptr<TrueTypeGlyphSource> Open(const std::string& path, std::string& error);
  /// Takes a whole font file already in memory (the first font of a collection).
  static std::unique_ptr<TrueTypeGlyphSource> FromBytes(std::vector<uint8_t> bytes, std::string& error);
  ~TrueTypeGlyphSource() override;

  FontMetrics VerticalMetrics() const override;
  int GlyphIndex(char32_t codepoint) const override;
  GlyphMetrics HorizontalMetrics(int glyph) const override;
  float Kerning(int left, int right) const override;
  SdfBitmap RenderSdf(int glyph, const SdfSettings& settings) const override;

 private:
  struct Font;
  explicit TrueTypeGlyphSource(std::unique_ptr<Font> font);
  std::unique_ptr<Font> font_;
};

}  // namespace sf
