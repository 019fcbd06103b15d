/*
 * Logs the first initialisation only; the flag turns later calls into no-ops.
 */
#include "engine/platform/StandInGameAnalytics.h"

#include "engine/core/Log.h"

namespace sf {

void StandInGameAnalytics::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  Log::Info("Game analytics initialised");
}

}  // namespace sf
