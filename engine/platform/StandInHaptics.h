// The desktop stand-in for vibration: each pulse that plays is logged at Debug
// ("Haptics: light pulse") and counted per kind, so tests can read how often
// the game buzzed. Pulses while haptics are off are neither logged nor counted.
#pragma once

#include "engine/platform/HapticPulse.h"
#include "engine/platform/Haptics.h"

#include <array>
#include <cstddef>

namespace sf {

class StandInHaptics : public Haptics {
 public:
  /// Pulses of this kind played so far.
  int Count(HapticPulse pulse) const { return counts_[static_cast<std::size_t>(pulse)]; }

 protected:
  void Play(HapticPulse pulse) override;

 private:
  std::array<int, kHapticPulseCount> counts_{};
};

}  // namespace sf
