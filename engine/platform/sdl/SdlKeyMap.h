// Which game key an SDL key code is. Every key the game names has an SDL
// key; the keypad Enter counts as Return and a phone's back button as
// Escape. Any other key is Key::Other, never dropped.
#pragma once

#include "engine/input/Key.h"

#include <cstdint>

namespace sf {

/// The game key for an SDL_Keycode (layout-aware key symbol).
Key KeyFromSdl(std::int32_t keycode);

}  // namespace sf
