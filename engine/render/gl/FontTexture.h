// FontTexture: a FontAtlas's distance-field picture on the GPU, one byte per
// texel (the atlas keeps its distances in alpha). Refresh uploads it again
// only when the atlas has drawn new glyphs since the last upload.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/gl/GlObject.h"

namespace sf {

class FontAtlas;

class FontTexture {
 public:
  /// Brings the texture up to date with `font` (uploads only after a change).
  void Refresh(const FontAtlas& font);
  void Bind(int unit) const;

 private:
  GlTexture texture_;
  uint64_t version_ = 0;
  bool uploaded_ = false;
  std::vector<uint8_t> distances_;
};

}  // namespace sf
