// UiSprites: the sprite set the interface's rich text and images use:
// 0 a gold coin, 1 a stack of coins, 2 the rewarded-video sign (a rounded
// screen with a play triangle), each 96 x 96 pixels on a transparent ground.
// Built once, on first use, and shared.
#pragma once

#include "engine/render/Image.h"

namespace sf {

inline constexpr int kUiSpriteSize = 96;
inline constexpr int kCoinSprite = 0;
inline constexpr int kCoinStackSprite = 1;
inline constexpr int kVideoSprite = 2;

SpriteSetPtr UiSprites();

}  // namespace sf
