/*
 * Plays a haptic pulse as one browser vibration, with its length in milliseconds taken from
 * RumblePattern.
 */
#include "engine/platform/web/WebVibration.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include "engine/platform/RumblePattern.h"

namespace {

// clang-format off
EM_JS(int, sf_vibration_available, (), { return typeof navigator.vibrate === "function" ? 1 : 0; });

EM_JS(void, sf_vibrate, (int milliseconds), {
  try {
    navigator.vibrate(milliseconds);
  } catch (e) {
  }
});
// clang-format on

}  // namespace

namespace sf {

bool WebVibration::Available() { return sf_vibration_available() != 0; }

// Without navigator.vibrate the pulse is silently dropped, so callers need not ask Available
// first.
void WebVibration::Play(HapticPulse pulse) {
  if (Available()) sf_vibrate(static_cast<int>(RumblePattern::For(pulse).milliseconds));
}

}  // namespace sf
