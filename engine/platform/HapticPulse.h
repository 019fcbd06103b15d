// The kinds of vibration the game asks for: a light tick on small events, a
// warning, and a failure buzz.
#pragma once

#include <cstddef>
#include <string_view>

namespace sf {

enum class HapticPulse { Light, Warning, Failure };

inline constexpr std::size_t kHapticPulseCount = 3;

/// "light", "warning" or "failure", for log lines.
constexpr std::string_view HapticPulseName(HapticPulse pulse) {
  switch (pulse) {
    case HapticPulse::Light:
      return "light";
    case HapticPulse::Warning:
      return "warning";
    case HapticPulse::Failure:
      return "failure";
  }
  return "unknown";
}

}  // namespace sf
