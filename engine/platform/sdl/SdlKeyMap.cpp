/*
 * Finds the game key by walking a short fixed table of SDL codes, falling back to Key::Other.
 */
#include "engine/platform/sdl/SdlKeyMap.h"

#include <SDL_keycode.h>

#include <array>
#include <utility>

namespace sf {

namespace {
// Adding a row means raising the size as well. A size larger than the number of rows would leave
// zero-filled pairs, which match key code 0.
constexpr std::array<std::pair<SDL_Keycode, Key>, 14> kKeys = {{
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},  // the back button of a phone
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_DELETE, Key::Delete},
}};
}  // namespace

Key KeyFromSdl(std::int32_t keycode) {
  for (const auto& [sdl, key] : kKeys) {
    if (sdl == keycode) return key;
  }
  return Key::Other;
}

}  // namespace sf
