// GuideSprites: the pictures that guide the player during play, drawn by
// code: the arrow that points at a rival off screen (white with a dark rim,
// pointing right, tinted per rival) and the hand whose finger shows the drag
// that steers (white with a dark rim, the index finger up, a soft touch ring
// at its tip). Each is drawn once, on first use, and shared.
#pragma once

#include <memory>

#include "engine/render/Image.h"

namespace sf {

/// 96 x 96 pixels; the tip at the right edge's middle.
std::shared_ptr<const Image> RivalArrowSprite();
/// 160 x 200 pixels; the fingertip at the top middle.
std::shared_ptr<const Image> DragFingerSprite();

}  // namespace sf
