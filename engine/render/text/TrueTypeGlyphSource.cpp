/*
 * Serves glyph measures in em and distance field bitmaps from a font held in memory, through
 * stb_truetype. Open loads a file and hands its bytes to FromBytes, which finds the font's offset,
 * checks the tables, sets up the reader and works out the em scale, in that order. The constructor
 * is private and called after all of these succeed, so the const methods can use the shared Font
 * without testing it.
 */
#include "engine/render/text/TrueTypeGlyphSource.h"

// The font reader is compiled here and nowhere else; static keeps its
// functions private to this file.
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/render/text/FontFileCheck.h"

namespace sf {

// The bytes must not change once stbtt_InitFont has run. Passing the unique_ptr along leaves the
// Font where it is, so the pointer inside info stays valid.
struct TrueTypeGlyphSource::Font {
  std::vector<uint8_t> bytes;  // stbtt_fontinfo points into these
  stbtt_fontinfo info{};
  float emScale = 0;  // em per font unit
};

TrueTypeGlyphSource::TrueTypeGlyphSource(std::unique_ptr<Font> font) : font_(std::move(font)) {}
// Defined here because unique_ptr can delete a Font only where the type is complete, and the
// header merely declares it.
TrueTypeGlyphSource::~TrueTypeGlyphSource() = default;

std::unique_ptr<TrueTypeGlyphSource> TrueTypeGlyphSource::Open(const std::string& path, std::string& error) {
  std::error_code code;
  // The error_code overload reports a missing file through the code instead of throwing.
  const uintmax_t size = std::filesystem::file_size(path, code);
  if (code) {
    error = code.message();
    return nullptr;
  }
  // Tested before the vector is allocated, so an oversized file costs no memory.
  if (size > kMaxFileBytes) {
    error = "the file is too large to be a font";
    return nullptr;
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    error = "the file cannot be read";
    return nullptr;
  }
  return FromBytes(std::move(bytes), error);
}

std::unique_ptr<TrueTypeGlyphSource> TrueTypeGlyphSource::FromBytes(std::vector<uint8_t> bytes,
                                                                    std::string& error) {
  auto font = std::make_unique<Font>();
  font->bytes = std::move(bytes);
  // A collection starts with a header holding the first font's offset at byte 12.
  const bool collection = font->bytes.size() >= 16 && std::equal(font->bytes.begin(), font->bytes.begin() + 4,
                                                                 reinterpret_cast<const uint8_t*>("ttcf"));
  const int offset = collection ? stbtt_GetFontOffsetForIndex(font->bytes.data(), 0) : 0;
  if (collection && (offset < 0 || static_cast<size_t>(offset) >= font->bytes.size())) {
    error = "the font collection holds no readable font";
    return nullptr;
  }
  // stb_truetype follows table offsets without comparing them to the buffer's length, so this
  // check has to come before stbtt_InitFont. A negative offset has been turned away above, which
  // keeps the cast from wrapping.
  error = CheckFontTables(font->bytes, static_cast<size_t>(offset));
  if (!error.empty()) return nullptr;
  if (!stbtt_InitFont(&font->info, font->bytes.data(), offset)) {
    error = "the font reader does not accept it";
    return nullptr;
  }
  // Mapping one em to one pixel gives 1 / units per em: with 2048 units, an advance of 1024 comes
  // out as 0.5 em.
  font->emScale = stbtt_ScaleForMappingEmToPixels(&font->info, 1.0f);
  return std::unique_ptr<TrueTypeGlyphSource>(new TrueTypeGlyphSource(std::move(font)));
}

FontMetrics TrueTypeGlyphSource::VerticalMetrics() const {
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&font_->info, &ascent, &descent, &lineGap);
  return {ascent * font_->emScale, descent * font_->emScale, lineGap * font_->emScale};
}

int TrueTypeGlyphSource::GlyphIndex(char32_t codepoint) const {
  if (codepoint > 0x10FFFF) return 0;
  const int glyph = stbtt_FindGlyphIndex(&font_->info, static_cast<int>(codepoint));
  // Index 0 is the font's missing-glyph slot, so an index outside the glyph count is treated like
  // a character the font lacks.
  return glyph > 0 && glyph < font_->info.numGlyphs ? glyph : 0;
}

GlyphMetrics TrueTypeGlyphSource::HorizontalMetrics(int glyph) const {
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&font_->info, glyph, &advance, &bearing);
  return {advance * font_->emScale, bearing * font_->emScale};
}

float TrueTypeGlyphSource::Kerning(int left, int right) const {
  return stbtt_GetGlyphKernAdvance(&font_->info, left, right) * font_->emScale;
}

SdfBitmap TrueTypeGlyphSource::RenderSdf(int glyph, const SdfSettings& settings) const {
  SdfBitmap bitmap;
  // The scale is in pixels per font unit: at 2048 units and 64 pixels per em it is 1/32.
  unsigned char* values = stbtt_GetGlyphSDF(&font_->info, font_->emScale * settings.pixelsPerEm, glyph,
                                            settings.padding, settings.onEdge, settings.pixelDistScale,
                                            &bitmap.width, &bitmap.height, &bitmap.xOffset, &bitmap.yOffset);
  // A glyph with no outline, such as a space, gives null here and an empty bitmap to the caller.
  if (!values) return {};
  // The pixels are copied so that the bitmap owns them and the library's buffer can be freed
  // below. Widening the width first makes the product a size_t, not an int.
  bitmap.values.assign(values, values + static_cast<size_t>(bitmap.width) * bitmap.height);
  stbtt_FreeSDF(values, nullptr);
  return bitmap;
}

}  // namespace sf
