// How each haptic pulse feels on a gamepad (and how long a phone vibrates): the strength of the low- and
// high-frequency motors (0..0xFFFF) and how long they run. A light tick is a
// short, mostly high-frequency buzz; a warning is one medium 120 ms pulse (a
// single pulse needs no timer, so it stays exact whatever the frame rate); a
// failure is a strong 300 ms rumble on both motors.
#pragma once

#include "engine/platform/HapticPulse.h"

#include <cstdint>

namespace sf {

struct RumblePattern {
  std::uint16_t low = 0;
  std::uint16_t high = 0;
  std::uint32_t milliseconds = 0;

  constexpr bool operator==(const RumblePattern&) const = default;

  static constexpr RumblePattern For(HapticPulse pulse) {
    switch (pulse) {
      case HapticPulse::Light:
        return {0x3000, 0x6000, 40};
      case HapticPulse::Warning:
        return {0x8000, 0x8000, 120};
      case HapticPulse::Failure:
        return {0xFFFF, 0xFFFF, 300};
    }
    return {};
  }
};

}  // namespace sf
