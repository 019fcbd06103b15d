// Vibration feedback. One switch (the player's vibration setting) covers every
// pulse: while it is off the pulses do nothing, whatever the backend. A
// backend only implements Play: the desktop stand-in logs and counts, and a
// gamepad-rumble backend on the window layer can slot in the same way.
#pragma once

#include "engine/platform/HapticPulse.h"

namespace sf {

class Haptics {
 public:
  virtual ~Haptics() = default;

  /// Turns every pulse on or off (on by default).
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool IsEnabled() const { return enabled_; }

  void Light() { Pulse(HapticPulse::Light); }
  void Warning() { Pulse(HapticPulse::Warning); }
  void Failure() { Pulse(HapticPulse::Failure); }

 protected:
  /// Plays one pulse; only called while enabled.
  virtual void Play(HapticPulse pulse) = 0;

 private:
  void Pulse(HapticPulse pulse);

  bool enabled_ = true;
};

}  // namespace sf
