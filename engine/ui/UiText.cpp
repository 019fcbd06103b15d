/*
 * Lays out marked-up text for a rectangle, judges how it meets that rectangle and turns it into
 * textured quads. Measuring, bounds and drawing all go through Layout, which gathers the settings
 * that matter into a key and rebuilds only when the key or the text differs from the cached pair.
 * Layout coordinates are relative to an anchor picked by the alignment, so a rect that moves
 * without changing size reuses them. Const methods write the cache without a lock, so calls on one
 * object must not overlap.
 */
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
  // With y pointing up, the top edge is the larger coordinate.
  float y = valign == VAlign::Top      ? rect.y + rect.height
            : valign == VAlign::Bottom ? rect.y
                                       : rect.Center().y;
  return {x, y};
}

}  // namespace

std::shared_ptr<const FontAtlas> UiText::ResolvedFont() const { return font ? font : FontAtlas::Default(); }

const FontAtlas& UiText::Font() const { return font ? *font : *FontAtlas::Default(); }

UiText::LayoutKey UiText::KeyFor(Vec2 rectSize) const {
  Color base{color.r, color.g, color.b, 1};  // alpha fades the whole text when drawn
  LayoutKey key;
  key.fontSize = fontSize;
  key.shrink = shrinkToFit;
  // Zero means no limit. A text that neither wraps nor shrinks gets zero for both limits, so
  // resizing its rect does not rebuild the layout.
  key.maxWidth = (wrap || shrinkToFit) && rectSize.x > 0 ? rectSize.x : 0.0f;
  key.maxHeight = shrinkToFit && rectSize.y > 0 ? rectSize.y : 0.0f;
  // Capping the floor at fontSize keeps shrinking from enlarging a small text: fontSize 24 with
  // minFontSize 30 gives a floor of 24.
  key.minFontSize = shrinkToFit ? std::min(minFontSize, fontSize) : fontSize;
  key.lineSpacing = lineSpacing;
  key.align = alignment;
  key.valign = verticalAlignment;
  key.color = base;
  key.font = &Font();
  return key;
}

TextStyle UiText::StyleAt(float size, const LayoutKey& key) const {
  TextStyle style;
  style.fontSize = size;
  style.align = key.align;
  style.valign = key.valign;
  style.maxWidth = key.maxWidth;
  style.overflow = key.shrink ? TextOverflow::Ellipsis : TextOverflow::Wrap;
  style.lineSpacing = key.lineSpacing;
  style.color = key.color;
  return style;
}

float UiText::ShrunkSize(const LayoutKey& key) const {
  if (!key.shrink || text.empty()) return key.fontSize;
  // How much of the box the uncut text takes at a size; the layout grows in proportion to the
  // size but for absolute <size=N> tags, so a few rounds settle it.
  auto share = [&](float size) {
    TextStyle style = StyleAt(size, key);
    // Measured with the width limit on, the text would be cut to the box and its width would never
    // show how far it overflows.
    style.maxWidth = 0;
    Vec2 measured = MeasureText(*key.font, text, style);
    float taken = 0;
    if (key.maxWidth > 0 && measured.x > 0) taken = std::max(taken, measured.x / key.maxWidth);
    if (key.maxHeight > 0 && measured.y > 0) taken = std::max(taken, measured.y / key.maxHeight);
    return taken;
  };
  float size = key.fontSize;
  for (int round = 0; round < 4; ++round) {
    float taken = share(size);
    if (taken <= 1.0001f || size <= key.minFontSize) break;
    // A 48-unit text measuring 300 in a 200-wide box takes 1.5, so the next size is 32. Later
    // rounds go 1% lower still, to get under the limit rather than creep towards it, and the floor
    // always wins.
    size = std::max(key.minFontSize, size / taken * (round == 0 ? 1.0f : 0.99f));
  }
  return size;
}

const TextLayout& UiText::Layout(Vec2 rectSize) const {
  LayoutKey key = KeyFor(rectSize);
  // The font is compared by address and the text separately from the key. The size has to be
  // settled before the layout is built, and FittingIn and TextBoundsIn read cachedSize_ after
  // calling this.
  if (!hasCache_ || !(key == cachedKey_) || cachedText_ != text) {
    cachedSize_ = ShrunkSize(key);
    cached_ = LayoutText(*key.font, text, StyleAt(cachedSize_, key));
    cachedKey_ = key;
    cachedText_ = text;
    hasCache_ = true;
  }
  return cached_;
}

UiText::Fitting UiText::FittingIn(Vec2 rectSize) const {
  // This call comes first because it brings cachedSize_ and cachedKey_, both used below, up to
  // date for this rect.
  const TextLayout& layout = Layout(rectSize);
  Fitting f;
  f.fontSize = cachedSize_;
  // Written as a negated comparison so that a NaN size also returns here, with no lines and fits
  // left true.
  if (text.empty() || !(fontSize > 0)) return f;
  f.lines = layout.lineCount;
  f.cut = layout.cut;
  constexpr float kSlack = 0.5f;  // canvas units: rounding, not overflow
  f.fits = layout.size.x <= rectSize.x + kSlack && layout.size.y <= rectSize.y + kSlack;
  if (wrap && !shrinkToFit && layout.lineCount > 1) {
    // A box below two lines counts as meant for one: with 60-unit lines, a box 100 tall qualifies
    // because it is under 120.
    const float oneLine = fontSize * Font().LineHeight();
    TextStyle unwrapped = StyleAt(fontSize, cachedKey_);
    // Laying the text out again without a width limit separates wrapping from the text's own line
    // breaks, which give the same count both times.
    unwrapped.maxWidth = 0;
    f.wrapped =
        rectSize.y < 2 * oneLine && MeasureLayout(Font(), text, unwrapped).lineCount < layout.lineCount;
  }
  return f;
}

UiText::Fitting UiText::FittingNow() const { return FittingIn(FrameOf(GetNode()).rect.Size()); }

UiRect UiText::TextBoundsIn(const UiRect& rect) const {
  Vec2 size = Layout(rect.Size()).size;
  if (size.y <= 0) size.y = cachedSize_ * Font().LineHeight();
  Vec2 anchor = AnchorIn(rect, alignment, verticalAlignment);
  // The block grows away from the anchor: in a rect at x 10 and 100 wide, a right-aligned text 40
  // wide starts at 110 - 40 = 70.
  float x = alignment == HAlign::Left    ? anchor.x
            : alignment == HAlign::Right ? anchor.x - size.x
                                         : anchor.x - size.x / 2;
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
  const TextLayout& layout = Layout(frame.rect.Size());
  const Vec2 anchor = AnchorIn(frame.rect, alignment, verticalAlignment);
  const float alpha = Clamp01(color.a * tint.a * groupAlpha);

  // Fill and outline start with the same edge, which leaves no band for an outline until a width
  // lowers the outline's edge.
  UiMaterial glyphs{UiTexture::Font(atlas), true, atlas->SdfEdge(), atlas->SdfEdge(), Color::Black()};
  if (outlineWidth > 0) {
    glyphs.outlineColor = outlineColor;
    // Canvas units become a share of the em, then atlas pixels: width 3 at fontSize 48 with 32
    // pixels per em gives 2. The padding caps it, as the field reaches no further out.
    float pixels =
        std::min(outlineWidth / fontSize * atlas->SdfPixelsPerEm(), static_cast<float>(atlas->SdfPadding()));
    glyphs.outlineEdge = std::max(0.0f, atlas->SdfEdge() - pixels * atlas->SdfPixelDistScale() / 255.0f);
    glyphs.outlineColor.a = Clamp01(outlineColor.a * alpha);
  }

  for (const GlyphQuad& q : layout.quads) {
    UiMaterial material = glyphs;
    Color c{q.color.r * tint.r, q.color.g * tint.g, q.color.b * tint.b, Clamp01(q.color.a * alpha)};
    if (q.sprite >= 0) {
      // An unset sprite set or a number past its end skips this quad only; the rest of the text is
      // still drawn.
      if (!sprites || static_cast<size_t>(q.sprite) >= sprites->sprites.size()) continue;
      const Image& picture = sprites->sprites[static_cast<size_t>(q.sprite)];
      if (picture.Empty()) continue;
      // This pointer refers to one picture but shares ownership of the whole set, so the picture
      // stays valid without being copied.
      material = UiMaterial::Plain(UiTexture::Sprite(std::shared_ptr<const Image>(sprites, &picture)));
      c = {tint.r, tint.g, tint.b, alpha};
    }
    if (c.a <= 0) continue;
    Vec2 lo = anchor + q.min, hi = anchor + q.max;
    // Each corner is transformed by itself, so rotation and scale in the frame carry over. The
    // order is bottom-left, top-left, top-right, bottom-right.
    auto at = [&](Vec2 p, Vec2 uv) { return UiVertex{frame.toScreen.Apply(p), uv, c}; };
    const UiVertex corners[4] = {at(lo, q.uv0), at({lo.x, hi.y}, {q.uv0.x, q.uv1.y}), at(hi, q.uv1),
                                 at({hi.x, lo.y}, {q.uv1.x, q.uv0.y})};
    list.AddQuad(material, corners);
  }
}

}  // namespace sf
