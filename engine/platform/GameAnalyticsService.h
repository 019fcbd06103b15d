// The third-party game analytics service of a phone build. The game only
// initialises it at start; its own events go through the game's analytics.
#pragma once

namespace sf {

class GameAnalyticsService {
 public:
  virtual ~GameAnalyticsService() = default;
  /// Starts the service; calling it again changes nothing.
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
};

}  // namespace sf
