/*
 * Counts each played pulse by kind, then logs it.
 */
#include "engine/platform/StandInHaptics.h"

#include "engine/core/Log.h"

namespace sf {

void StandInHaptics::Play(HapticPulse pulse) {
  // The enumerator is the index (Warning is 1), so kHapticPulseCount must cover every kind.
  ++counts_[static_cast<std::size_t>(pulse)];
  Log::Debugf("Haptics: {} pulse", HapticPulseName(pulse));
}

}  // namespace sf
