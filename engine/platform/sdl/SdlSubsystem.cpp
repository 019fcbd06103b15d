/*
 * Matches each successful SDL start with one quit. Nonzero flags_ marks the object that owes the
 * quit; moving hands that duty over and Stop clears it, so repeated stops do nothing.
 */
#include "engine/platform/sdl/SdlSubsystem.h"

#include <SDL.h>

#include <utility>

namespace sf {

SdlSubsystem::SdlSubsystem(std::uint32_t flags) {
  if (SDL_InitSubSystem(flags) == 0) {
    flags_ = flags;
  } else {
    error_ = SDL_GetError();
    if (error_.empty()) error_ = "SDL could not start";
  }
}

SdlSubsystem SdlSubsystem::Failed(std::string error) {
  SdlSubsystem failed;
  failed.error_ = std::move(error);
  return failed;
}

SdlSubsystem::~SdlSubsystem() { Stop(); }

SdlSubsystem::SdlSubsystem(SdlSubsystem&& other) noexcept
    : flags_(std::exchange(other.flags_, 0)), error_(std::move(other.error_)) {}

SdlSubsystem& SdlSubsystem::operator=(SdlSubsystem&& other) noexcept {
  if (this != &other) {
    // Its own reference goes back first, as overwriting flags_ would lose it.
    Stop();
    flags_ = std::exchange(other.flags_, 0);
    error_ = std::move(other.error_);
  }
  return *this;
}

void SdlSubsystem::Stop() {
  if (flags_ != 0) SDL_QuitSubSystem(std::exchange(flags_, 0));
}

}  // namespace sf
