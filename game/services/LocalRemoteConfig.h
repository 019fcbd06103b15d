// LocalRemoteConfig: the remote-configuration service the desktop build
// ships with. Its "remote" values come from a JSON file (--remote-config),
// read on a worker thread; the fetch completes on the main thread, from Pump,
// after a short simulated latency. Without a file the fetch completes with no
// values, so the defaults hold; a file that cannot be read or is not a JSON
// object faults the fetch with a log line that says why. Fetched values are
// readable as soon as the fetch completes (the service activates them itself;
// Activate changes nothing more). Analytics events go to an AnalyticsLog.
#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/AnalyticsLog.h"
#include "game/services/RemoteConfigService.h"

namespace sf {

class LocalRemoteConfig final : public RemoteConfigService {
 public:
  LocalRemoteConfig(std::optional<std::filesystem::path> file, AnalyticsLog& analytics,
                    double latencySeconds = 0.3);
  ~LocalRemoteConfig() override;

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void SetDefaults(const RemoteValues& defaults) override;
  void SetSettings(int fetchTimeoutMs, int minimumFetchIntervalMs) override;
  void Fetch(std::function<void(FetchOutcome)> done) override;
  FetchInfo Info() const override { return info_; }
  void Activate() override;
  RemoteValue GetValue(const std::string& key) const override;
  void LogEvent(const std::string& name, const EventParams& params) override;
  void Pump(double realNow) override;

  /// What a remote-values file holds, or an error text; public for tests.
  struct FileResult {
    bool ok = false;
    std::string error;
    std::map<std::string, RemoteValue> values;
  };
  static FileResult ReadValuesFile(const std::filesystem::path& file);
  /// The values of a file's `content`; `name` names the file in the error text.
  static FileResult ParseValuesText(std::string_view content, const std::string& name);

 private:
  std::optional<std::filesystem::path> file_;
  AnalyticsLog& analytics_;
  double latency_;
  double lastPump_ = 0;
  std::map<std::string, RemoteValue> defaults_;
  std::map<std::string, RemoteValue> active_;
  FetchInfo info_;
  std::vector<std::function<void()>> ready_;  // completions due at the next Pump
  std::function<void(FetchOutcome)> fetchDone_;
  std::future<FileResult> fetchResult_;
  double fetchStarted_ = 0;
};

}  // namespace sf
