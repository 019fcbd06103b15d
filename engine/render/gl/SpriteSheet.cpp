/*
 * Lays out a set's sprites on the smallest square sheet that holds them, copies their pixels there
 * and uploads the result once, all in the constructor, which therefore needs a current GL context.
 * Find and Bind only read what it left behind. A sprite keeps its index from the set, so a skipped
 * one leaves an empty place instead of shifting the rest.
 */
#include "engine/render/gl/SpriteSheet.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/text/AtlasPacker.h"

namespace sf {

namespace {
constexpr int kSmallestSheet = 64;
constexpr int kLargestSheet = 2048;

bool Drawable(const Image& image) {
  return !image.Empty() && image.rgba.size() >= static_cast<size_t>(image.width) * image.height * 4;
}

/// Places for every drawable sprite in a square sheet of `size`, or nothing if they do not all fit.
std::optional<std::vector<std::optional<AtlasRect>>> Pack(const SpriteSet& set, int size) {
  AtlasPacker packer(size, size, 2);
  std::vector<std::optional<AtlasRect>> rects(set.sprites.size());
  for (size_t i = 0; i < set.sprites.size(); ++i) {
    const Image& image = set.sprites[i];
    if (!Drawable(image) || image.width > kLargestSheet || image.height > kLargestSheet) continue;
    rects[i] = packer.Pack(image.width, image.height);
    // One failure rejects this whole size; the caller tries again with an empty packer twice as
    // large.
    if (!rects[i]) return std::nullopt;
  }
  return rects;
}
}  // namespace

SpriteSheet::SpriteSheet(const SpriteSet& set) {
  std::optional<std::vector<std::optional<AtlasRect>>> rects;
  int size = kSmallestSheet;
  for (; size <= kLargestSheet && !rects; size *= 2) rects = Pack(set, size);
  // The loop doubles size once more after its last try: a fit at 128 leaves 256, halved here back
  // to 128.
  size /= 2;
  if (!rects) {
    Log::Warnf("Renderer: the sprites of '{}' do not fit a {} pixel sheet; they are not drawn", set.name,
               kLargestSheet);
    return;
  }
  Image sheet(size, size);
  places_.resize(set.sprites.size());
  for (size_t i = 0; i < set.sprites.size(); ++i) {
    const Image& image = set.sprites[i];
    if (!(*rects)[i]) {
      Log::Warnf("Renderer: sprite {} of '{}' ({}x{}) is not drawable", i, set.name, image.width,
                 image.height);
      continue;
    }
    const AtlasRect r = *(*rects)[i];
    for (int y = 0; y < image.height; ++y)
      std::copy_n(image.At(0, y), static_cast<size_t>(image.width) * 4, sheet.At(r.x, r.y + y));
    // A sprite 32 pixels wide at x 16 on a 64 pixel sheet runs from u 0.25 to 0.75.
    const float s = static_cast<float>(size);
    places_[i] = Place{{static_cast<float>(r.x) / s, static_cast<float>(r.y) / s},
                       {static_cast<float>(r.x + r.width) / s, static_cast<float>(r.y + r.height) / s}};
  }
  glBindTexture(GL_TEXTURE_2D, texture_.Name());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, sheet.rgba.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Only level 0 is uploaded, so GL's default mipmapped min filter would leave the texture
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

std::optional<SpriteSheet::Place> SpriteSheet::Find(int index) const {
  // places_ is empty when no sheet was built, so every index fails here.
  if (index < 0 || static_cast<size_t>(index) >= places_.size()) return std::nullopt;
  return places_[static_cast<size_t>(index)];
}

void SpriteSheet::Bind(int unit) const {
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, texture_.Name());
}

}  // namespace sf
