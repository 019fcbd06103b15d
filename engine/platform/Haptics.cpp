/*
 * Passes a pulse on to Play while enabled_ is set and drops it otherwise.
 */
#include "engine/platform/Haptics.h"

namespace sf {

void Haptics::Pulse(HapticPulse pulse) {
  if (enabled_) Play(pulse);
}

}  // namespace sf
