// The outside services of the game that the desktop build stands in for:
// the remote configuration (values from --remote-config) and the analytics
// delivery (analytics.jsonl in the data folder, or standard output). Built
// once per run and registered with the world; they outlive the app's scenes.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace sf {

class AnalyticsLog;
class LocalRemoteConfig;
class World;

struct ServiceOptions {
  std::optional<std::filesystem::path> remoteConfigFile;
  /// "-" for standard output, empty for analytics.jsonl in the data folder.
  std::string analyticsLog;
  /// Empty: events stay in memory (tests).
  std::filesystem::path dataFolder;
};

class ServiceStandIns {
 public:
  explicit ServiceStandIns(const ServiceOptions& options);
  ~ServiceStandIns();
  void Register(World& world);
  AnalyticsLog& Analytics() { return *analytics_; }

 private:
  std::unique_ptr<AnalyticsLog> analytics_;
  std::unique_ptr<LocalRemoteConfig> remote_;
};

}  // namespace sf
