// Starting SDL video for a window the player can actually see. With no
// display SDL quietly falls back to drivers that draw nowhere ("offscreen",
// "dummy"); those count as no display here, so the game plays headless
// instead of opening an invisible window. A developer who asks for such a
// driver on purpose (SDL_VIDEODRIVER) gets it.
#pragma once

#include "engine/platform/sdl/SdlSubsystem.h"

namespace sf {

/// A reference to SDL video on a display; not started (with the reason) when there is none.
SdlSubsystem StartSdlVideo();

/// Whether a window can be opened. Checks once per program, quietly: no display
/// gives false and a single debug log line.
bool SdlVideoAvailable();

}  // namespace sf
