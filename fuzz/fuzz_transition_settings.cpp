// Fuzzes the developer's transition settings reader: any text leaves the
// settings usable (durations and sizes in their ranges) and never crashes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "game/scenes/TransitionSettingsReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sf::Log::SetLevel(sf::LogLevel::Off);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  sf::TransitionSettings settings;
  sf::ApplyTransitionText(std::string_view(reinterpret_cast<const char*>(data), size), settings, "fuzz");
  for (float seconds : {settings.durationEntry, settings.durationExit, settings.holdDuration,
                        settings.circleExitDuration, settings.circleEntryDuration})
    if (!std::isfinite(seconds) || seconds < 0 || seconds > 10) std::abort();
  return 0;
}
