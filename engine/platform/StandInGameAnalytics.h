// The desktop stand-in for game analytics: initialising logs
// "Game analytics initialised" once (Info) and nothing is ever sent.
#pragma once

#include "engine/platform/GameAnalyticsService.h"

namespace sf {

class StandInGameAnalytics : public GameAnalyticsService {
 public:
  void Initialize() override;
  bool IsInitialized() const override { return initialized_; }

 private:
  bool initialized_ = false;
};

}  // namespace sf
