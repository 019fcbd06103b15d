/*
 * Moves a cursor along the current shelf and drops below its tallest picture when the next would
 * cross the right edge.
 */
#include "engine/render/text/AtlasPacker.h"

#include <algorithm>

namespace sf {

AtlasPacker::AtlasPacker(int width, int height, int gutter)
    : width_(width), height_(height), gutter_(gutter) {}

std::optional<AtlasRect> AtlasPacker::Pack(int width, int height) {
  if (width <= 0 || height <= 0 || width > width_ || height > height_) return std::nullopt;
  // The gutter is not counted here, so a picture may end flush with the edge.
  if (cursorX_ + width > width_) {
    // Next shelf.
    shelfY_ += shelfHeight_;
    shelfHeight_ = 0;
    cursorX_ = 0;
  }
  if (shelfY_ + height > height_) return std::nullopt;
  const AtlasRect rect{cursorX_, shelfY_, width, height};
  cursorX_ += width + gutter_;
  shelfHeight_ = std::max(shelfHeight_, height + gutter_);
  return rect;
}

}  // namespace sf
