#include "content/sprites/CircleSprite.h"

#include <algorithm>
#include <cmath>

namespace sf {

namespace {

/// The share of a pixel inside the disc, from its centre's distance to the rim
/// (a one-pixel ramp centred on the rim: half covered exactly on it).
float Coverage(float distanceToCentre, float radius) {
  return std::clamp(radius - distanceToCentre + 0.5f, 0.0f, 1.0f);
}

Image DiscImage(int size) {
  Image image(size, size);
  float centre = static_cast<float>(size) / 2;
  float radius = centre - 0.5f;  // the ramp ends inside the picture
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float dx = static_cast<float>(x) + 0.5f - centre;
      float dy = static_cast<float>(y) + 0.5f - centre;
      uint8_t* p = image.At(x, y);
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<uint8_t>(std::lround(Coverage(std::sqrt(dx * dx + dy * dy), radius) * 255));
    }
  }
  return image;
}

}  // namespace

std::shared_ptr<const Image> CircleSprite() {
  static const std::shared_ptr<const Image> circle =
      std::make_shared<const Image>(DiscImage(kCircleSpriteSize));
  return circle;
}

}  // namespace sf
