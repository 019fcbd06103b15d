// UiMaterial: how the renderer draws one batch of the UI draw list: which
// texture (plain white, a sprite image or a font atlas) and, for text, the
// signed-distance-field edges. Two pieces of geometry with equal materials
// can be drawn in one call. Textures are shared pointers, so what a draw list
// refers to stays alive for as long as the list does.
#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Image.h"

namespace sf {

class FontAtlas;

enum class UiTextureKind { White, Sprite, FontAtlas };

struct UiTexture {
  UiTextureKind kind = UiTextureKind::White;
  std::shared_ptr<const Image> image;     ///< the picture of a Sprite texture
  std::shared_ptr<const FontAtlas> font;  ///< the atlas of a FontAtlas texture (FontAtlas::AtlasImage)

  static UiTexture White() { return {}; }
  static UiTexture Sprite(std::shared_ptr<const Image> picture) {
    return {UiTextureKind::Sprite, std::move(picture), nullptr};
  }
  static UiTexture Font(std::shared_ptr<const FontAtlas> atlas) {
    return {UiTextureKind::FontAtlas, nullptr, std::move(atlas)};
  }
  bool operator==(const UiTexture& o) const { return kind == o.kind && image == o.image && font == o.font; }
};

struct UiMaterial {
  UiTexture texture;
  /// The texture's alpha is a distance field (text): coverage is smoothstep around sdfEdge.
  bool sdf = false;
  /// The distance value (0..1) on the glyph outline.
  float sdfEdge = 0.5f;
  /// The distance value at the outer edge of the outline; equal to sdfEdge for no outline.
  float outlineEdge = 0.5f;
  Color outlineColor = Color::Black();

  static UiMaterial Plain(UiTexture texture) {
    return {std::move(texture), false, 0.5f, 0.5f, Color::Black()};
  }
  bool HasOutline() const { return sdf && outlineEdge < sdfEdge; }
  bool operator==(const UiMaterial& o) const {
    return texture == o.texture && sdf == o.sdf && sdfEdge == o.sdfEdge && outlineEdge == o.outlineEdge &&
           outlineColor == o.outlineColor;
  }
};

}  // namespace sf
