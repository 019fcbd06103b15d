// SpriteSheet: every sprite of a SpriteSet packed into one texture, so a
// label's inline sprites (a bot's flag) draw in the same call as its text.
// Sprites that do not fit the largest sheet, or are not whole RGBA pictures,
// are left out with a warning and draw nothing.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/gl/GlObject.h"

namespace sf {

class SpriteSheet {
 public:
  /// Texture coordinates of a sprite's corners: uv0 top-left, uv1 bottom-right.
  struct Place {
    Vec2 uv0, uv1;
  };

  explicit SpriteSheet(const SpriteSet& set);

  /// Where sprite `index` is, or nothing when the set has no such (drawable) sprite.
  std::optional<Place> Find(int index) const;
  void Bind(int unit) const;

 private:
  GlTexture texture_;
  std::vector<std::optional<Place>> places_;
};

}  // namespace sf
