// WindowIcon: the game's app icon, a spinning top whirling on a blue disc,
// 64 x 64 pixels on a transparent ground, for the window's title bar and
// task bar.
#pragma once

#include "engine/render/Image.h"

namespace sf {

inline constexpr int kWindowIconSize = 64;

Image WindowIcon();

}  // namespace sf
