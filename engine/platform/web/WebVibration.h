// WebVibration: the haptic pulses as the phone's vibration (the browser's
// vibration API), each as long as the desktop's gamepad rumble of the same
// pulse. Browsers without it (desktop ones, iOS) stay still; the player's
// vibration switch covers it as it covers every backend.
#pragma once

#include "engine/platform/Haptics.h"

namespace sf {

class WebVibration final : public Haptics {
 public:
  /// True when the browser can vibrate.
  static bool Available();

 protected:
  void Play(HapticPulse pulse) override;
};

}  // namespace sf
