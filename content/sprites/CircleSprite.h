// CircleSprite: the "Circle" picture scene transitions draw their circle
// with: a filled white disc touching the edges of a square picture, its rim
// smoothed over about one pixel so it stays crisp however large it is drawn.
// Every pixel is white and only the alpha varies, so tinting gives a disc of
// exactly the tint and filtering never darkens the rim. Built once, on first
// use, and shared.
#pragma once

#include <memory>

#include "engine/render/Image.h"

namespace sf {

inline constexpr int kCircleSpriteSize = 512;

std::shared_ptr<const Image> CircleSprite();

}  // namespace sf
