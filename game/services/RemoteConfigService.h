// RemoteConfigService: the outside remote-configuration and analytics service
// the game talks to through FBAnalytics. Every asynchronous operation reports
// its end once, and only from Pump, which the game calls on the main thread
// once per frame: completions never touch game objects from another thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/match/MatchLinks.h"
#include "game/services/RemoteValue.h"

namespace sf {

/// Result of the dependency check: available, or one of seven failures.
enum class DependencyStatus {
  Available = 0,
  UnavailableDisabled = 1,
  UnavailableInvalid = 2,
  UnavailableMissing = 3,
  UnavailablePermission = 4,
  UnavailableUpdateRequired = 5,
  UnavailableUpdating = 6,
  UnavailableOther = 7,
};
const char* DependencyStatusName(DependencyStatus status);

enum class FetchOutcome { Cancelled, Faulted, Completed };
enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

struct FetchInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  int64_t throttledEndTime = 0;  ///< UTC seconds until which fetching is throttled
  int64_t fetchTime = 0;         ///< UTC seconds of the last fetch
};

class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;
  /// Checks (and fixes where it can) what the service needs; reports the status.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  /// The in-service defaults: what a key answers when the fetched data lacks it.
  virtual void SetDefaults(const RemoteValues& defaults) = 0;
  virtual void SetSettings(int fetchTimeoutMs, int minimumFetchIntervalMs) = 0;
  virtual void Fetch(std::function<void(FetchOutcome)> done) = 0;
  virtual FetchInfo Info() const = 0;
  virtual void Activate() = 0;
  /// The active value of `key`, or its in-service default.
  virtual RemoteValue GetValue(const std::string& key) const = 0;
  virtual void LogEvent(const std::string& name, const EventParams& params) = 0;
  /// Delivers due completions; `realNow` is the app's real time in seconds.
  virtual void Pump(double realNow) = 0;
};

/// Formats UTC seconds as "YYYY-MM-DD HH:MM:SS" for log lines.
std::string FormatUtc(int64_t seconds);

}  // namespace sf
