// FontAtlas: one font made ready for drawing. Its glyphs are signed distance
// fields in a single atlas picture, so text stays crisp at any size: ASCII
// and Latin-1 are drawn in when the font loads, any other character the
// first time it is asked for (Version() then changes so the renderer uploads
// the picture again). A glyph's place in the atlas never moves, so texture
// coordinates taken earlier stay valid. The font file comes from
// SPINFALL_FONT or the system folders (FontLocator); when none can be read
// the atlas logs an error and uses the built-in box font, so text still lays
// out and nothing crashes. Characters the font lacks show as U+FFFD (or the
// font's empty-box glyph), as do new characters once the atlas is full (the
// game's texts use a few hundred characters; the atlas holds several times
// that).
//
// Measures are in em (1 = the font size), y up from the baseline. The atlas
// is an RGBA Image with 255 in r, g and b and the distance in alpha, rows
// from the top. A shader reads it like this:
//
//   auto font = sf::FontAtlas::Default();
//   if (font->Version() != uploadedVersion) Upload(font->AtlasImage());
//   // fragment: float d = texture(atlas, uv).a;
//   //           float w = fwidth(d);
//   //           float alpha = smoothstep(edge - w, edge + w, d);  // edge = font->SdfEdge()
//   // An outline of t atlas pixels sits at edge - t * font->SdfPixelDistScale() / 255.
//
// Not thread safe: use it from the thread that draws.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/text/AtlasPacker.h"
#include "engine/render/text/FontLocator.h"
#include "engine/render/text/GlyphSource.h"

namespace sf {

/// A glyph ready to draw: how far it moves the pen and where its picture is.
struct AtlasGlyph {
  int fontGlyph = 0;  ///< the font's own glyph number
  float advance = 0;  ///< pen movement, em
  float bearing = 0;  ///< from the pen to the outline's left edge, em
  Vec2 offset;        ///< the bottom-left corner of its quad from the pen on the baseline, em
  Vec2 size;          ///< the quad's size, em; zero for a glyph with nothing to draw
  AtlasRect pixels;   ///< where its distance field is in the atlas image
  bool Drawable() const { return pixels.width > 0 && pixels.height > 0; }
};

class FontAtlas {
 public:
  static constexpr int kAtlasSize = 1024;  ///< the atlas image is kAtlasSize square

  /// The game's font of this weight (bold unless asked), loaded once per process.
  static std::shared_ptr<FontAtlas> Default(FontWeight weight = FontWeight::Bold);
  /// Looks for the font of this weight (FontLocator) and loads it anew.
  static std::shared_ptr<FontAtlas> Load(FontWeight weight);
  /// Loads the font file at `path`; the built-in box font, with an error logged, when it cannot.
  static std::shared_ptr<FontAtlas> FromFile(const std::string& path);
  /// The built-in box font.
  static std::shared_ptr<FontAtlas> BuiltIn();

  FontAtlas(std::unique_ptr<GlyphSource> source, std::string name, bool builtIn);
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;
  ~FontAtlas();

  /// The font file the atlas was made from, or "built-in box font".
  const std::string& Name() const { return name_; }
  /// True when no font file could be used and the box font stands in.
  bool IsBuiltIn() const { return builtIn_; }

  /// The glyph for `codepoint`, drawn into the atlas on first use.
  const AtlasGlyph& Glyph(char32_t codepoint) const;
  /// The pen adjustment between two characters side by side, em.
  float Kerning(char32_t left, char32_t right) const;

  float Ascent() const { return metrics_.ascent; }
  /// Below the baseline: negative.
  float Descent() const { return metrics_.descent; }
  float LineGap() const { return metrics_.lineGap; }
  /// From one baseline to the next at line spacing 1, em.
  float LineHeight() const { return metrics_.ascent - metrics_.descent + metrics_.lineGap; }

  const Image& AtlasImage() const { return image_; }
  /// Changes whenever glyphs are added to the atlas image.
  uint64_t Version() const { return version_; }

  /// The distance value on a glyph's outline, 0..1 as the shader samples it.
  float SdfEdge() const { return sdf_.onEdge / 255.0f; }
  /// How much the 0..255 distance value changes per atlas pixel away from the outline.
  float SdfPixelDistScale() const { return sdf_.pixelDistScale; }
  /// Atlas pixels of distance field kept around every outline: the widest outline possible.
  int SdfPadding() const { return sdf_.padding; }
  /// Atlas pixels per em at which the glyphs were drawn.
  float SdfPixelsPerEm() const { return sdf_.pixelsPerEm; }

 private:
  /// Draws a font glyph into the atlas; nullptr when the atlas is full.
  const AtlasGlyph* Bake(int fontGlyph) const;
  AtlasGlyph Measure(int fontGlyph, const SdfBitmap& bitmap) const;
  const AtlasGlyph* Place(AtlasGlyph glyph, const SdfBitmap& bitmap) const;
  void BakeInitialSet();

  std::unique_ptr<GlyphSource> source_;
  std::string name_;
  bool builtIn_;
  FontMetrics metrics_;
  SdfSettings sdf_;
  int replacementGlyph_ = 0;  // the font glyph shown for characters it lacks

  // The atlas is a cache: asking for a glyph may draw it in, so these change
  // behind a const interface.
  mutable Image image_;
  mutable AtlasPacker packer_;
  mutable uint64_t version_ = 0;
  mutable bool full_ = false;                           // once a glyph found no room, no new one is drawn
  mutable std::unordered_map<int, AtlasGlyph> glyphs_;  // by font glyph
  mutable std::unordered_map<char32_t, const AtlasGlyph*> byCode_;  // by codepoint
};

}  // namespace sf
