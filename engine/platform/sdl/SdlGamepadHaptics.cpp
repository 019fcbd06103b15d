/*
 * Keeps a list of open controllers and sends each pulse to the ones that can rumble. Pads enter
 * through Open, from the scan at start or an added event, and leave through Close or the
 * destructor. The instance id ties an SDL event to its entry in the list.
 */
#include "engine/platform/sdl/SdlGamepadHaptics.h"

#include "engine/core/Log.h"
#include "engine/platform/RumblePattern.h"

#include <SDL.h>

#include <algorithm>

namespace sf {

namespace {
const char* PadName(SDL_GameController* controller) {
  const char* name = SDL_GameControllerName(controller);
  return name ? name : "unnamed pad";
}
}  // namespace

SdlGamepadHaptics::SdlGamepadHaptics() : controllers_(SDL_INIT_GAMECONTROLLER) {
  if (!controllers_.Started()) {
    Log::Debugf("Haptics: no gamepad support ({}); pulses stay silent", controllers_.Error());
    // The reason has just been logged, so Play need not report the silence again.
    silenceReported_ = true;
    return;
  }
  // SDL also announces these pads as added; Open skips the ones already open.
  for (int i = 0, n = SDL_NumJoysticks(); i < n; ++i) Open(i);
}

SdlGamepadHaptics::~SdlGamepadHaptics() {
  // The destructor body runs before the members go, so SDL's controller support is still up while
  // the pads are closed.
  for (Pad& pad : pads_) SDL_GameControllerClose(pad.controller);
}

void SdlGamepadHaptics::HandleEvent(const SDL_Event& event) {
  if (!controllers_.Started()) return;
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    Open(event.cdevice.which);  // a device index
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    Close(event.cdevice.which);  // an instance id
  }
}

void SdlGamepadHaptics::Play(HapticPulse pulse) {
  const RumblePattern rumble = RumblePattern::For(pulse);
  bool played = false;
  for (const Pad& pad : pads_) {
    if (SDL_GameControllerHasRumble(pad.controller) != SDL_TRUE) continue;
    // SDL returns 0 on success. The call stands on the right of |=, so it runs for every pad even
    // after one has played.
    played |= SDL_GameControllerRumble(pad.controller, rumble.low, rumble.high, rumble.milliseconds) == 0;
  }
  if (!played && !silenceReported_) {
    // Never reset, so a pad that is unplugged later brings no second line.
    silenceReported_ = true;
    Log::Debugf("Haptics: no gamepad that can rumble; {} pulse not felt (later ones stay quiet too)",
                HapticPulseName(pulse));
  }
}

void SdlGamepadHaptics::Open(int deviceIndex) {
  if (SDL_IsGameController(deviceIndex) != SDL_TRUE) return;
  // A device index can shift as pads come and go, while the instance id stays with one connection,
  // so the id is what gets stored and compared.
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (id < 0 || IsOpen(id)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::Debugf("Haptics: cannot open gamepad {}: {}", deviceIndex, SDL_GetError());
    return;
  }
  pads_.push_back({controller, id});
  Log::Debugf("Haptics: gamepad '{}' connected ({})", PadName(controller),
              SDL_GameControllerHasRumble(controller) == SDL_TRUE ? "rumble" : "no rumble");
}

void SdlGamepadHaptics::Close(std::int32_t instanceId) {
  auto it =
      std::find_if(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.instanceId == instanceId; });
  if (it == pads_.end()) return;
  // Logged before closing, because the name is read from the open controller.
  Log::Debugf("Haptics: gamepad '{}' disconnected", PadName(it->controller));
  SDL_GameControllerClose(it->controller);
  pads_.erase(it);
}

bool SdlGamepadHaptics::IsOpen(std::int32_t instanceId) const {
  return std::any_of(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.instanceId == instanceId; });
}

}  // namespace sf
