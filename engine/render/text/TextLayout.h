// TextLayout: rich text turned into quads to draw, for world labels and the
// UI alike. Glyphs come from a FontAtlas (uv into its atlas image), inline
// sprites stand as squares one line tall on the baseline, tinted by the
// colour where they stand (the renderer decides what tinting means).
// Coordinates are in font units times TextStyle::fontSize, y up, with the
// origin at the anchor the alignment names: Left/Top puts the top-left
// corner of the text's box at (0, 0), Center/Middle its centre, and so on.
// Lines wrap at spaces when maxWidth is set and kerning is applied; with the
// Ellipsis overflow they do not wrap: a line wider than maxWidth is cut and
// ends in an ellipsis ("\u2026", or three dots when the font has none). The box
// is the lines' pen extent: the widest line by the height of the lines;
// glyph quads reach past it by the distance field's padding
// (FontAtlas::SdfPadding), which the shader fades out.
//
//   sf::TextStyle style;
//   style.fontSize = 0.4f;
//   style.align = sf::HAlign::Center;
//   style.valign = sf::VAlign::Bottom;
//   const sf::FontAtlas& font = *sf::FontAtlas::Default();
//   sf::TextLayout layout = sf::LayoutText(font, "<sprite=3> " + sf::EscapeRichText(name), style);
//   for (const sf::GlyphQuad& q : layout.quads) {
//     if (q.sprite < 0) DrawGlyph(q.min, q.max, q.uv0, q.uv1, q.color);           // atlas texture
//     else DrawSprite(flags.sprites[q.sprite], q.min, q.max, q.uv0, q.uv1, q.color);
//   }
//
// Texture coordinates: uv0 belongs to the corner at min (bottom-left), uv1 to
// the one at max (top-right). v = 0 is the first row of the image (its top,
// as Image stores it and as it is uploaded), so uv0.y > uv1.y. A sprite's
// quad spans its whole image: uv0 = (0, 1), uv1 = (1, 0).
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace sf {

class FontAtlas;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
/// What a line longer than maxWidth does: wraps onto the next line, or is cut with an ellipsis.
enum class TextOverflow { Wrap, Ellipsis };

struct TextStyle {
  float fontSize = 1;
  HAlign align = HAlign::Left;
  VAlign valign = VAlign::Top;
  float maxWidth = 0;  ///< lines wrap to (or are cut at) this width; 0: neither
  TextOverflow overflow = TextOverflow::Wrap;
  float lineSpacing = 1;         ///< times the font's line height from one baseline to the next
  Color color = Color::White();  ///< outside every <color> tag
};

struct GlyphQuad {
  Vec2 min, max;
  Vec2 uv0, uv1;
  Color color;
  int sprite = -1;  ///< -1: a glyph of the atlas; N >= 0: inline sprite N
};

struct TextLayout {
  std::vector<GlyphQuad> quads;
  Vec2 size;  ///< the text's box: its widest line (trailing spaces left out) by the height of its lines
  int lineCount = 0;
  bool cut = false;  ///< a line was cut short with an ellipsis
};

/// Lays `richText` out in `font` (which may draw new characters into its atlas).
TextLayout LayoutText(const FontAtlas& font, std::string_view richText, const TextStyle& style);

/// The measures LayoutText would give (size, lines, cut), without making quads.
TextLayout MeasureLayout(const FontAtlas& font, std::string_view richText, const TextStyle& style);
/// The size LayoutText would give, without making quads.
Vec2 MeasureText(const FontAtlas& font, std::string_view richText, const TextStyle& style);

}  // namespace sf
