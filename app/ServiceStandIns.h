// The outside services of the game that the desktop build stands in for:
// the remote configuration (values from --remote-config), the analytics
// delivery (analytics.jsonl in the data folder, or standard output) and the
// rewarded-video network (the simulated one, in the --ads mode, showing its
// videos on an in-game overlay). Built once per run and registered with the
// world; they outlive the app's scenes.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/services/SimulatedAdNetwork.h"

namespace sf {

class AnalyticsLog;
class LocalRemoteConfig;
class World;

struct ServiceOptions {
  std::optional<std::filesystem::path> remoteConfigFile;
  /// "-" for standard output (standard error with analyticsToStandardError),
  /// empty for analytics.jsonl in the data folder.
  std::string analyticsLog;
  bool analyticsToStandardError = false;
  /// Empty: events stay in memory (tests).
  std::filesystem::path dataFolder;
  /// How the simulated ad network behaves (--ads ready|none|flaky|instant).
  SimulatedAdMode adsMode = SimulatedAdMode::Ready;
  /// Seeds the flaky network's choices.
  uint64_t seed = 1;
};

class ServiceStandIns {
 public:
  explicit ServiceStandIns(const ServiceOptions& options);
  ~ServiceStandIns();
  void Register(World& world);
  AnalyticsLog& Analytics() { return *analytics_; }
  SimulatedAdNetwork& Ads() { return *ads_; }

 private:
  std::unique_ptr<AnalyticsLog> analytics_;
  std::unique_ptr<LocalRemoteConfig> remote_;
  std::unique_ptr<SimulatedAdNetwork> ads_;
};

}  // namespace sf
