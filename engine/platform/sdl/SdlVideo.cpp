#include "engine/platform/sdl/SdlVideo.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <array>
#include <string>
#include <string_view>

namespace sf {

namespace {
// SDL's video drivers that put nothing on a screen.
constexpr std::array<std::string_view, 3> kDisplaylessDrivers = {"offscreen", "dummy", "evdev"};

bool IsDisplayless(std::string_view driver) {
  for (std::string_view d : kDisplaylessDrivers) {
    if (d == driver) return true;
  }
  return false;
}
}  // namespace

namespace {
SdlSubsystem TryStartSdlVideo() {
  SdlSubsystem video(SDL_INIT_VIDEO);
  if (!video.Started()) return SdlSubsystem::Failed("no display: " + video.Error());
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;  // hint or environment
  if (driver && IsDisplayless(driver) && !chosen) {
    return SdlSubsystem::Failed(std::string("no display: SDL fell back to its '") + driver +
                                "' video driver");
  }
  return video;
}

/// An X server busy with many clients at once (a test run under Xvfb) may refuse a
/// connection now and then; a display that is set is worth a few more tries.
constexpr int kTriesWithADisplay = 4;
constexpr Uint32 kRetryMilliseconds = 100;
}  // namespace

SdlSubsystem StartSdlVideo() {
  SdlSubsystem video = TryStartSdlVideo();
  const char* display = SDL_getenv("DISPLAY");
  const bool displaySet = display && *display;
  for (int attempt = 1; !video.Started() && displaySet && attempt < kTriesWithADisplay; ++attempt) {
    Log::Warnf("The display did not answer ({}); trying again", video.Error());
    SDL_Delay(kRetryMilliseconds);
    video = TryStartSdlVideo();
  }
  return video;
}

bool SdlVideoAvailable() {
  static const bool available = [] {
    SdlSubsystem video = StartSdlVideo();
    if (!video.Started()) Log::Debugf("SDL video unavailable ({})", video.Error());
    return video.Started();
  }();
  return available;
}

}  // namespace sf
