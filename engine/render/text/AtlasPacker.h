// AtlasPacker: finds room for glyph pictures in a texture of fixed size,
// shelf by shelf, left to right and top to bottom. A place once given is
// never moved, so texture coordinates handed out earlier stay right as the
// atlas fills; when nothing fits the packer says so instead of growing.
#pragma once

#include <optional>

namespace sf {

struct AtlasRect {
  int x = 0, y = 0, width = 0, height = 0;
};

class AtlasPacker {
 public:
  /// `gutter` empty pixels are kept right of and below every rectangle, so filtering never bleeds.
  AtlasPacker(int width, int height, int gutter = 1);

  /// A free place for a width x height picture, or nothing when the atlas is full.
  std::optional<AtlasRect> Pack(int width, int height);

 private:
  int width_, height_, gutter_;
  int shelfY_ = 0, shelfHeight_ = 0, cursorX_ = 0;
};

}  // namespace sf
