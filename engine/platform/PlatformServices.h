// The phone services the game uses, one of each, owned together so the app
// can build them once (stand-ins on desktop) and pump them once per frame.
#pragma once

#include "engine/platform/GameAnalyticsService.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/StoreReview.h"

#include <memory>

namespace sf {

struct PlatformServices {
  std::unique_ptr<StoreReview> storeReview;
  std::unique_ptr<GameServices> gameServices;
  std::unique_ptr<GameAnalyticsService> gameAnalytics;
  std::unique_ptr<Haptics> haptics;

  /// The desktop stand-ins, which log what a phone would do.
  static PlatformServices MakeStandIns();
  /// Delivers pending completions of every service; once per frame, main thread.
  void Pump();
};

}  // namespace sf
