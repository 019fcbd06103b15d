#include "engine/render/text/TextLayout.h"

#include <algorithm>

#include "engine/render/text/FontAtlas.h"
#include "engine/render/text/LineBreaker.h"
#include "engine/render/text/RichText.h"

namespace sf {

namespace {

/// Space between an inline sprite and what follows it, in em.
constexpr float kSpriteGap = 0.1f;

bool IsBreakingSpace(char32_t c) {
  return c == ' ' || c == '\t' || c == 0x1680 || (c >= 0x2000 && c <= 0x200A && c != 0x2007) || c == 0x205F ||
         c == 0x3000;
}

/// Characters that take no room and show nothing: controls, zero-width marks, byte order marks.
bool IsInvisible(char32_t c) {
  return (c < 0x20 && c != '\t') || (c >= 0x7F && c <= 0x9F) || (c >= 0x200B && c <= 0x200F) || c == 0x2060 ||
         c == 0xFEFF;
}

/// What stands at one place of the text, next to the LineItem the breaker reads.
struct Piece {
  const AtlasGlyph* glyph = nullptr;  // null for sprites and breaks
  int sprite = -1;
  Color color;
  float size = 1;
};

struct Pieces {
  std::vector<Piece> pieces;
  std::vector<LineItem> items;
};

Pieces Collect(const FontAtlas& font, const RichText& text) {
  Pieces out;
  char32_t previous = 0;  // the character before, for kerning; 0 after anything else
  float previousSize = 0;
  for (const RichTextRun& run : text.Runs()) {
    Piece piece{nullptr, -1, run.color, run.size};
    LineItem item;
    switch (run.kind) {
      case RichTextRun::Kind::LineBreak:
        item.lineBreak = true;
        out.pieces.push_back(piece);
        out.items.push_back(item);
        previous = 0;
        break;
      case RichTextRun::Kind::Sprite:
        piece.sprite = run.sprite;
        item.advance = run.size * (font.LineHeight() + kSpriteGap);
        out.pieces.push_back(piece);
        out.items.push_back(item);
        previous = 0;
        break;
      case RichTextRun::Kind::Text:
        for (char32_t c : run.text) {
          if (IsInvisible(c)) continue;
          const char32_t shown = c == '\t' ? U' ' : c;
          piece.glyph = &font.Glyph(shown);
          item.space = IsBreakingSpace(c);
          item.advance = piece.glyph->advance * run.size;
          item.kerning =
              previous != 0 && previousSize == run.size ? font.Kerning(previous, shown) * run.size : 0;
          out.pieces.push_back(piece);
          out.items.push_back(item);
          previous = shown;
          previousSize = run.size;
        }
        break;
    }
  }
  return out;
}

/// How far one line reaches above and below its baseline, and the gap under it.
struct LineExtent {
  float above = 0, below = 0, gap = 0;
  float Height() const { return above + below + gap; }
};

LineExtent Extent(const FontAtlas& font, const Pieces& all, const LineSpan& line) {
  LineExtent extent;
  auto take = [&](const Piece& piece) {
    extent.above = std::max(extent.above, piece.size * font.Ascent());
    extent.below = std::max(extent.below, -piece.size * font.Descent());
    extent.gap = std::max(extent.gap, piece.size * font.LineGap());
    if (piece.sprite >= 0) extent.above = std::max(extent.above, piece.size * font.LineHeight());
  };
  for (size_t i = line.begin; i < line.end; ++i) take(all.pieces[i]);
  if (line.begin == line.end && !all.pieces.empty()) {
    // An empty line is as tall as the text where it stands: the break that made it.
    take(all.pieces[std::min(line.begin, all.pieces.size() - 1)]);
  }
  return extent;
}

GlyphQuad GlyphQuadAt(const FontAtlas& font, const Piece& piece, Vec2 pen) {
  const AtlasGlyph& glyph = *piece.glyph;
  GlyphQuad quad;
  quad.min = pen + glyph.offset * piece.size;
  quad.max = quad.min + glyph.size * piece.size;
  const auto atlas = static_cast<float>(font.AtlasImage().width);
  const auto atlasHeight = static_cast<float>(font.AtlasImage().height);
  const AtlasRect& px = glyph.pixels;
  quad.uv0 = {px.x / atlas, (px.y + px.height) / atlasHeight};
  quad.uv1 = {(px.x + px.width) / atlas, px.y / atlasHeight};
  quad.color = piece.color;
  return quad;
}

GlyphQuad SpriteQuadAt(const FontAtlas& font, const Piece& piece, Vec2 pen) {
  const float side = piece.size * font.LineHeight();
  GlyphQuad quad;
  quad.min = pen;
  quad.max = pen + Vec2{side, side};
  quad.uv0 = {0, 1};
  quad.uv1 = {1, 0};
  quad.color = piece.color;
  quad.sprite = piece.sprite;
  return quad;
}

float LineStart(HAlign align, float width) {
  switch (align) {
    case HAlign::Left:
      return 0;
    case HAlign::Center:
      return -width / 2;
    case HAlign::Right:
      return -width;
  }
  return 0;
}

float BoxTop(VAlign valign, float height) {
  switch (valign) {
    case VAlign::Top:
      return 0;
    case VAlign::Middle:
      return height / 2;
    case VAlign::Bottom:
      return height;
  }
  return 0;
}

/// What ends a line cut short: the ellipsis, in the style of the last piece kept.
struct Tail {
  std::vector<Piece> pieces;
  float width = 0;
};

Tail EllipsisLike(const FontAtlas& font, const Piece& style) {
  Tail tail;
  auto add = [&](const AtlasGlyph& glyph) {
    Piece piece{&glyph, -1, style.color, style.size};
    tail.pieces.push_back(piece);
    tail.width += glyph.advance * style.size;
  };
  const AtlasGlyph& ellipsis = font.Glyph(U'\u2026');
  if (ellipsis.fontGlyph != 0) {
    add(ellipsis);
  } else {
    for (int i = 0; i < 3; ++i) add(font.Glyph(U'.'));
  }
  return tail;
}

/// Cuts a line wider than `maxWidth` at the last place where what is kept and an ellipsis fit
/// (at least nothing and the ellipsis); returns the ellipsis, or nothing when the line fits.
Tail CutToWidth(const FontAtlas& font, const Pieces& all, LineSpan& line, float maxWidth) {
  const float limit = maxWidth * 1.0001f + 1e-6f;
  if (line.width <= limit || line.begin == line.end) return {};
  // inkTo[i]: the width of the line's first i items up to the end of its last non-space one.
  std::vector<float> inkTo(line.end - line.begin + 1, 0.0f);
  float pen = 0;
  for (size_t k = line.begin; k < line.end; ++k) {
    const LineItem& item = all.items[k];
    pen += (k > line.begin ? item.kerning : 0) + item.advance;
    const size_t i = k - line.begin + 1;
    inkTo[i] = item.space ? inkTo[i - 1] : pen;
  }
  for (size_t keep = line.end - line.begin; keep-- > 0;) {
    const Piece& style = all.pieces[line.begin + (keep > 0 ? keep - 1 : 0)];
    Tail tail = EllipsisLike(font, style);
    if (keep == 0 || inkTo[keep] + tail.width <= limit) {
      line.end = line.begin + keep;
      line.width = inkTo[keep] + tail.width;
      return tail;
    }
  }
  return {};
}

/// Lays the text out; without `makeQuads` only the measures are worked out.
TextLayout Arrange(const FontAtlas& font, std::string_view richText, const TextStyle& style, bool makeQuads) {
  const Pieces all = Collect(font, RichText::Parse(richText, style.color, style.fontSize));
  const bool cutLines = style.overflow == TextOverflow::Ellipsis && style.maxWidth > 0;
  std::vector<LineSpan> lines = BreakLines(all.items, cutLines ? 0 : style.maxWidth);
  std::vector<Tail> tails(lines.size());
  if (cutLines) {
    for (size_t i = 0; i < lines.size(); ++i) tails[i] = CutToWidth(font, all, lines[i], style.maxWidth);
  }
  std::vector<LineExtent> extents;
  extents.reserve(lines.size());
  TextLayout layout;
  layout.lineCount = static_cast<int>(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    extents.push_back(Extent(font, all, lines[i]));
    layout.cut = layout.cut || !tails[i].pieces.empty();
    const bool last = i + 1 == lines.size();
    layout.size.x = std::max(layout.size.x, lines[i].width);
    layout.size.y += extents.back().Height() * (last ? 1 : style.lineSpacing);
  }
  if (!makeQuads) return layout;

  float top = BoxTop(style.valign, layout.size.y);
  for (size_t i = 0; i < lines.size(); ++i) {
    const LineSpan& line = lines[i];
    const float baseline = top - extents[i].above;
    float x = LineStart(style.align, line.width);
    for (size_t k = line.begin; k < line.end; ++k) {
      const Piece& piece = all.pieces[k];
      if (k > line.begin) x += all.items[k].kerning;
      if (piece.sprite >= 0) {
        layout.quads.push_back(SpriteQuadAt(font, piece, {x, baseline}));
      } else if (piece.glyph && piece.glyph->Drawable()) {
        layout.quads.push_back(GlyphQuadAt(font, piece, {x, baseline}));
      }
      x += all.items[k].advance;
    }
    for (const Piece& piece : tails[i].pieces) {
      if (piece.glyph->Drawable()) layout.quads.push_back(GlyphQuadAt(font, piece, {x, baseline}));
      x += piece.glyph->advance * piece.size;
    }
    top -= extents[i].Height() * style.lineSpacing;
  }
  return layout;
}

}  // namespace

TextLayout LayoutText(const FontAtlas& font, std::string_view richText, const TextStyle& style) {
  return Arrange(font, richText, style, true);
}

TextLayout MeasureLayout(const FontAtlas& font, std::string_view richText, const TextStyle& style) {
  return Arrange(font, richText, style, false);
}

Vec2 MeasureText(const FontAtlas& font, std::string_view richText, const TextStyle& style) {
  return MeasureLayout(font, richText, style).size;
}

}  // namespace sf
