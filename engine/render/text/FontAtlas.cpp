/*
 * Turns font glyphs into distance fields in one shared picture and remembers where each went. A
 * factory opens a source, and the constructor draws the initial characters. Glyph() then looks up
 * the code point, next the font glyph, and draws only when both miss, by way of Bake(), Measure()
 * and Place(). The byCode_ map holds pointers into glyphs_, so entries there must not be erased
 * while the atlas lives. A glyph that cannot be placed resolves to the replacement.
 */
#include "engine/render/text/FontAtlas.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/text/BoxGlyphSource.h"
#include "engine/render/text/TrueTypeGlyphSource.h"
#include "engine/render/text/Utf8.h"

namespace sf {

namespace {

constexpr const char* kBuiltInName = "built-in box font";

/// The characters every atlas holds from the start: ASCII, Latin-1 and U+FFFD.
std::vector<char32_t> InitialCharacters() {
  std::vector<char32_t> codes;
  for (char32_t c = 0x20; c <= 0x7E; ++c) codes.push_back(c);
  for (char32_t c = 0xA0; c <= 0xFF; ++c) codes.push_back(c);
  codes.push_back(kReplacementCharacter);
  return codes;
}

/// A font whose lines would have no height, or absurd ones, is read with sane measures instead.
FontMetrics CheckedMetrics(const FontMetrics& metrics, const std::string& name) {
  const float height = metrics.ascent - metrics.descent + metrics.lineGap;
  // The finite test catches NaN and infinity; the box font's defaults give 0.8 + 0.2 + 0 = 1 em
  // and pass.
  if (std::isfinite(height) && metrics.ascent > 0 && metrics.descent <= 0 && height > 0.5f && height < 4.0f)
    return metrics;
  Log::Warnf("font: '{}' gives a line height of {} em; using 1 em lines", name, height);
  return FontMetrics{};
}

const char* WeightName(FontWeight weight) { return weight == FontWeight::Bold ? "bold" : "regular"; }

}  // namespace

// Members initialise in declaration order, so source_ and name_ are ready when metrics_ reads
// them. replacementGlyph_ must be set before BakeInitialSet(), which falls back to it.
FontAtlas::FontAtlas(std::unique_ptr<GlyphSource> source, std::string name, bool builtIn)
    : source_(std::move(source)),
      name_(std::move(name)),
      builtIn_(builtIn),
      metrics_(CheckedMetrics(source_->VerticalMetrics(), name_)),
      sdf_(),
      image_(kAtlasSize, kAtlasSize),
      packer_(kAtlasSize, kAtlasSize) {
  for (size_t i = 0; i < image_.rgba.size(); i += 4)
    image_.rgba[i] = image_.rgba[i + 1] = image_.rgba[i + 2] = 255;
  replacementGlyph_ = source_->GlyphIndex(kReplacementCharacter);
  BakeInitialSet();
}

FontAtlas::~FontAtlas() = default;

std::shared_ptr<FontAtlas> FontAtlas::Default(FontWeight weight) {
  // Each weight has its own static, so the font for a weight is looked for only when that weight
  // is first asked for.
  if (weight == FontWeight::Bold) {
    static const std::shared_ptr<FontAtlas> bold = Load(FontWeight::Bold);
    return bold;
  }
  static const std::shared_ptr<FontAtlas> regular = Load(FontWeight::Regular);
  return regular;
}

std::shared_ptr<FontAtlas> FontAtlas::Load(FontWeight weight) {
  namespace fs = std::filesystem;
  const FontSearch search = FindFontCandidates(weight);
  for (size_t i = 0; i < search.paths.size(); ++i) {
    const std::string& path = search.paths[i];
    // Only a path from SPINFALL_FONT, which comes first in the list, is reported when absent; a
    // system folder without the font is ordinary and passed over silently.
    const bool chosen = i == 0 && !search.userChoice.empty();
    std::error_code code;
    if (!fs::is_regular_file(path, code)) {
      if (chosen)
        Log::Errorf("font: SPINFALL_FONT is '{}', but there is no font file at '{}'", search.userChoice,
                    path);
      continue;
    }
    std::string error;
    if (auto source = TrueTypeGlyphSource::Open(path, error)) {
      Log::Debugf("font: {} text uses '{}'", WeightName(weight), path);
      return std::make_shared<FontAtlas>(std::move(source), path, false);
    }
    Log::Errorf("font: cannot use '{}': {}", path, error);
  }
  Log::Errorf("font: no usable {} font ({} in the system font folders, or SPINFALL_FONT); text uses the {}",
              WeightName(weight), DefaultFontFileName(weight), kBuiltInName);
  return BuiltIn();
}

std::shared_ptr<FontAtlas> FontAtlas::FromFile(const std::string& path) {
  std::string error;
  if (auto source = TrueTypeGlyphSource::Open(path, error))
    return std::make_shared<FontAtlas>(std::move(source), path, false);
  Log::Errorf("font: cannot use '{}': {}; text uses the {}", path, error, kBuiltInName);
  return BuiltIn();
}

std::shared_ptr<FontAtlas> FontAtlas::BuiltIn() {
  return std::make_shared<FontAtlas>(std::make_unique<BoxGlyphSource>(), kBuiltInName, true);
}

void FontAtlas::BakeInitialSet() {
  const std::vector<char32_t> codes = InitialCharacters();
  struct Drawn {
    int fontGlyph;
    SdfBitmap bitmap;
  };
  std::vector<Drawn> drawn;
  auto glyphOf = [&](char32_t c) {
    const int glyph = source_->GlyphIndex(c);
    return glyph != 0 ? glyph : replacementGlyph_;
  };
  for (char32_t c : codes) {
    const int glyph = glyphOf(c);
    // Characters can share a font glyph, so each glyph is drawn once: with the box font, 0x20 and
    // 0xA0 are both glyph 1, and the whole set needs two entries.
    if (std::none_of(drawn.begin(), drawn.end(), [&](const Drawn& d) { return d.fontGlyph == glyph; }))
      drawn.push_back({glyph, source_->RenderSdf(glyph, sdf_)});
  }
  // Tallest first packs the shelves tightly.
  std::stable_sort(drawn.begin(), drawn.end(),
                   [](const Drawn& a, const Drawn& b) { return a.bitmap.height > b.bitmap.height; });
  for (const Drawn& d : drawn) Place(Measure(d.fontGlyph, d.bitmap), d.bitmap);
  for (char32_t c : codes) {
    // Storing addresses works because std::unordered_map keeps its elements in place when it
    // rehashes. A glyph that found no room is left out here and resolved later by Glyph().
    if (auto it = glyphs_.find(glyphOf(c)); it != glyphs_.end()) byCode_[c] = &it->second;
  }
}

const AtlasGlyph& FontAtlas::Glyph(char32_t codepoint) const {
  if (auto it = byCode_.find(codepoint); it != byCode_.end()) return *it->second;
  int fontGlyph = source_->GlyphIndex(codepoint);
  if (fontGlyph == 0) fontGlyph = replacementGlyph_;
  const AtlasGlyph* glyph = nullptr;
  if (auto it = glyphs_.find(fontGlyph); it != glyphs_.end()) {
    glyph = &it->second;
  } else {
    glyph = Bake(fontGlyph);
  }
  if (!glyph) {
    auto replacement = glyphs_.find(replacementGlyph_);
    static const AtlasGlyph kNothing{};
    glyph = replacement != glyphs_.end() ? &replacement->second : &kNothing;
  }
  // The fallback is remembered too, so a character without a glyph of its own is resolved once and
  // then costs one lookup.
  byCode_[codepoint] = glyph;
  return *glyph;
}

float FontAtlas::Kerning(char32_t left, char32_t right) const {
  // Going through Glyph() means a pair is kerned by the glyphs shown, replacements included, and
  // that asking may draw them into the atlas.
  return source_->Kerning(Glyph(left).fontGlyph, Glyph(right).fontGlyph);
}

const AtlasGlyph* FontAtlas::Bake(int fontGlyph) const {
  if (full_) return nullptr;  // drawing a field only to throw it away is the costly part
  const SdfBitmap bitmap = source_->RenderSdf(fontGlyph, sdf_);
  return Place(Measure(fontGlyph, bitmap), bitmap);
}

AtlasGlyph FontAtlas::Measure(int fontGlyph, const SdfBitmap& bitmap) const {
  const GlyphMetrics metrics = source_->HorizontalMetrics(fontGlyph);
  AtlasGlyph glyph;
  glyph.fontGlyph = fontGlyph;
  glyph.advance = metrics.advance;
  glyph.bearing = metrics.bearing;
  if (!bitmap.Empty()) {
    const float px = sdf_.pixelsPerEm;
    // Flips y from down to up and takes the bottom edge: a bitmap at yOffset -33 with 38 rows ends
    // 5 pixels below the baseline, so at 40 pixels per em the offset is -0.125 em.
    glyph.offset = {bitmap.xOffset / px, -(bitmap.yOffset + bitmap.height) / px};
    glyph.size = {bitmap.width / px, bitmap.height / px};
  }
  return glyph;
}

const AtlasGlyph* FontAtlas::Place(AtlasGlyph glyph, const SdfBitmap& bitmap) const {
  if (!bitmap.Empty()) {
    const std::optional<AtlasRect> rect = packer_.Pack(bitmap.width, bitmap.height);
    if (!rect) {
      Log::Warnf("font: the atlas of '{}' is full; characters new to it show as U+FFFD", name_);
      full_ = true;
      return nullptr;
    }
    glyph.pixels = *rect;
    for (int row = 0; row < bitmap.height; ++row)
      for (int col = 0; col < bitmap.width; ++col)
        image_.At(rect->x + col, rect->y + row)[3] =
            bitmap.values[static_cast<size_t>(row) * bitmap.width + col];
    // A glyph without a picture leaves the image as it was, so no new upload is needed.
    ++version_;
  }
  return &glyphs_.emplace(glyph.fontGlyph, glyph).first->second;
}

}  // namespace sf
