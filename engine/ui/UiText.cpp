#include "engine/ui/UiText.h"

#include <algorithm>

#include "engine/render/text/FontAtlas.h"
#include "engine/render/text/RichText.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiLayout.h"

namespace sf {

namespace {

/// The point of the rect the layout's origin is put at.
Vec2 AnchorIn(const UiRect& rect, HAlign align, VAlign valign) {
  float x = align == HAlign::Left ? rect.x : align == HAlign::Right ? rect.x + rect.width : rect.Center().x;
  float y = valign == VAlign::Top ? rect.y + rect.height : valign == VAlign::Bottom ? rect.y : rect.Center().y;
  return {x, y};
}

}  // namespace

std::shared_ptr<const FontAtlas> UiText::ResolvedFont() const { return font ? font : FontAtlas::Default(); }

const FontAtlas& UiText::Font() const { return font ? *font : *FontAtlas::Default(); }

UiText::LayoutKey UiText::KeyFor(float rectWidth) const {
  Color base{color.r, color.g, color.b, 1};  // alpha fades the whole text when drawn
  return {fontSize, wrap && rectWidth > 0 ? rectWidth : 0.0f, lineSpacing, alignment, verticalAlignment, base,
          &Font()};
}

const TextLayout& UiText::Layout(float rectWidth) const {
  LayoutKey key = KeyFor(rectWidth);
  if (!hasCache_ || !(key == cachedKey_) || cachedText_ != text) {
    TextStyle style;
    style.fontSize = fontSize;
    style.align = alignment;
    style.valign = verticalAlignment;
    style.maxWidth = key.maxWidth;
    style.lineSpacing = lineSpacing;
    style.color = key.color;
    cached_ = LayoutText(*key.font, text, style);
    cachedKey_ = key;
    cachedText_ = text;
    hasCache_ = true;
  }
  return cached_;
}

UiRect UiText::TextBoundsIn(const UiRect& rect) const {
  Vec2 size = Layout(rect.width).size;
  if (size.y <= 0) size.y = fontSize * Font().LineHeight();
  Vec2 anchor = AnchorIn(rect, alignment, verticalAlignment);
  float x = alignment == HAlign::Left ? anchor.x : alignment == HAlign::Right ? anchor.x - size.x : anchor.x - size.x / 2;
  float y = verticalAlignment == VAlign::Top      ? anchor.y - size.y
            : verticalAlignment == VAlign::Bottom ? anchor.y
                                                  : anchor.y - size.y / 2;
  return {x, y, size.x, size.y};
}

UiRect UiText::TextBounds() const { return TextBoundsIn(FrameOf(GetNode()).rect); }

std::string UiText::VisibleText() const { return RichText::Parse(text).VisibleText(); }

void UiText::AppendTo(UiDrawList& list, const UiFrame& frame, float groupAlpha) const {
  if (text.empty() || !(fontSize > 0)) return;
  std::shared_ptr<const FontAtlas> atlas = ResolvedFont();
  const TextLayout& layout = Layout(frame.rect.width);
  const Vec2 anchor = AnchorIn(frame.rect, alignment, verticalAlignment);
  const float alpha = Clamp01(color.a * tint.a * groupAlpha);

  UiMaterial glyphs{UiTexture::Font(atlas), true, atlas->SdfEdge(), atlas->SdfEdge(), Color::Black()};
  if (outlineWidth > 0) {
    glyphs.outlineColor = outlineColor;
    float pixels = std::min(outlineWidth / fontSize * atlas->SdfPixelsPerEm(), static_cast<float>(atlas->SdfPadding()));
    glyphs.outlineEdge = std::max(0.0f, atlas->SdfEdge() - pixels * atlas->SdfPixelDistScale() / 255.0f);
    glyphs.outlineColor.a = Clamp01(outlineColor.a * alpha);
  }

  for (const GlyphQuad& q : layout.quads) {
    UiMaterial material = glyphs;
    Color c{q.color.r * tint.r, q.color.g * tint.g, q.color.b * tint.b, Clamp01(q.color.a * alpha)};
    if (q.sprite >= 0) {
      if (!sprites || static_cast<size_t>(q.sprite) >= sprites->sprites.size()) continue;
      const Image& picture = sprites->sprites[static_cast<size_t>(q.sprite)];
      if (picture.Empty()) continue;
      material = UiMaterial::Plain(UiTexture::Sprite(std::shared_ptr<const Image>(sprites, &picture)));
      c = {tint.r, tint.g, tint.b, alpha};
    }
    if (c.a <= 0) continue;
    Vec2 lo = anchor + q.min, hi = anchor + q.max;
    auto at = [&](Vec2 p, Vec2 uv) { return UiVertex{frame.toScreen.Apply(p), uv, c}; };
    const UiVertex corners[4] = {at(lo, q.uv0), at({lo.x, hi.y}, {q.uv0.x, q.uv1.y}), at(hi, q.uv1),
                                 at({hi.x, lo.y}, {q.uv1.x, q.uv0.y})};
    list.AddQuad(material, corners);
  }
}

}  // namespace sf
