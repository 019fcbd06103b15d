/*
 * Copies the atlas's alpha channel into a one-channel texture and remembers the version it copied.
 * Refresh binds the texture on whichever unit is active, so Bind is what selects the unit for
 * drawing.
 */
#include "engine/render/gl/FontTexture.h"

#include "engine/render/text/FontAtlas.h"

namespace sf {

void FontTexture::Refresh(const FontAtlas& font) {
  if (uploaded_ && font.Version() == version_) return;
  const Image& image = font.AtlasImage();
  // Returns without recording the version, so an atlas that is still empty is tried again on the
  // next call.
  if (image.Empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) return;
  distances_.resize(static_cast<size_t>(image.width) * image.height);
  for (size_t i = 0; i < distances_.size(); ++i) distances_[i] = image.rgba[i * 4 + 3];
  glBindTexture(GL_TEXTURE_2D, texture_.Name());
  // Rows are tightly packed bytes; under the default alignment of 4, a row of 10 texels would be
  // read as 12 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, image.width, image.height, 0, GL_RED, GL_UNSIGNED_BYTE,
               distances_.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  version_ = font.Version();
  uploaded_ = true;
}

void FontTexture::Bind(int unit) const {
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, texture_.Name());
}

}  // namespace sf
