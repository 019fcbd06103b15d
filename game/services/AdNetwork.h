// AdNetwork: what the game needs of an ad network for rewarded videos, and
// nothing more. It initialises, says whether a rewarded video is loaded,
// shows it, and reports what happens to it through one handler (a new
// handler replaces the previous one): the video opened, the reward was
// earned, the video closed, or something failed (with a message fit for the
// log). Events reach the handler on the main thread, between frames. The
// desktop build runs SimulatedAdNetwork behind this; a store build would put
// a real network's adapter here.
#pragma once

#include <functional>
#include <string>

namespace sf {

enum class AdEventType { Opened, Closed, RewardEarned, Error };

/// One event of a rewarded video; `error` is empty unless the type is Error.
struct AdEvent {
  AdEventType type = AdEventType::Error;
  std::string error;
};

/// The event's name as the debug log shows it.
inline const char* AdEventName(AdEventType type) {
  switch (type) {
    case AdEventType::Opened:
      return "opened";
    case AdEventType::Closed:
      return "closed";
    case AdEventType::RewardEarned:
      return "reward earned";
    case AdEventType::Error:
      return "error";
  }
  return "unknown";
}

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  virtual void Initialize() = 0;
  virtual bool IsRewardedVideoLoaded() = 0;
  /// Shows the loaded video; the handler hears how it goes.
  virtual void ShowRewardedVideo() = 0;
  virtual void SetRewardedVideoHandler(std::function<void(const AdEvent&)> handler) = 0;
  /// True where no network runs (a development build): every video counts as watched at once.
  virtual bool GrantsEveryVideo() const { return false; }
  /// Lets the network's own clock reach `realSeconds` (real time since start) and delivers
  /// the events that are due. Called once per frame by the game's ad adapter.
  virtual void Pump(double /*realSeconds*/) {}
};

}  // namespace sf
