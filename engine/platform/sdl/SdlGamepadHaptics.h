// Haptic pulses as gamepad rumble. The patterns (RumblePattern): Light is a
// weak 40 ms buzz (low 0x3000, high 0x6000), Warning one medium 120 ms pulse,
// Failure a strong 300 ms rumble on both motors. Pads are opened as they
// connect: the ones present when this starts, then the ones the event source
// reports through HandleEvent, and closed when they go. Every connected pad
// that can rumble plays each pulse. With no such pad a pulse does nothing at
// all; the first silent pulse says so in one debug line, later ones stay
// quiet. The player's vibration switch (SetEnabled) works as for every
// Haptics. SDL stays out of this header.
#pragma once

#include "engine/platform/Haptics.h"
#include "engine/platform/sdl/SdlSubsystem.h"

#include <cstddef>
#include <cstdint>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace sf {

class SdlGamepadHaptics : public Haptics {
 public:
  /// Starts SDL's game-controller support and opens the pads already connected.
  SdlGamepadHaptics();
  ~SdlGamepadHaptics() override;
  SdlGamepadHaptics(const SdlGamepadHaptics&) = delete;
  SdlGamepadHaptics& operator=(const SdlGamepadHaptics&) = delete;

  /// Opens or closes a pad on SDL's controller added/removed events; ignores every other event.
  void HandleEvent(const SDL_Event& event);
  /// Pads open right now (with or without rumble).
  std::size_t PadCount() const { return pads_.size(); }

 protected:
  void Play(HapticPulse pulse) override;

 private:
  struct Pad {
    _SDL_GameController* controller = nullptr;
    std::int32_t instanceId = -1;
  };

  void Open(int deviceIndex);
  void Close(std::int32_t instanceId);
  bool IsOpen(std::int32_t instanceId) const;

  SdlSubsystem controllers_;  // released after every pad is closed
  std::vector<Pad> pads_;
  bool silenceReported_ = false;
};

}  // namespace sf
