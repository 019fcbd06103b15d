/*
 * Chooses one analytics sink from the options, builds the remote configuration and ad network
 * beside it, and lends all three to the world as raw pointers. This object keeps ownership, so it
 * must live as long as the world uses them.
 */
#include "app/ServiceStandIns.h"

#include <system_error>

#include "content/screens/VideoOverlay.h"
#include "engine/core/World.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/LocalRemoteConfig.h"

namespace sf {

ServiceStandIns::ServiceStandIns(const ServiceOptions& options) {
  if (options.analyticsLog == "-") {
    analytics_ =
        options.analyticsToStandardError ? AnalyticsLog::ToStandardError() : AnalyticsLog::ToStandardOutput();
  } else if (!options.analyticsLog.empty()) {
    analytics_ = AnalyticsLog::ToFile(options.analyticsLog);
  } else if (!options.dataFolder.empty()) {
    // The data folder is the game's own: made here when this is its first launch.
    std::error_code ec;
    // The error_code overload reports failure without throwing; the log is opened next whatever
    // the result.
    std::filesystem::create_directories(options.dataFolder, ec);
    analytics_ = AnalyticsLog::ToFile(options.dataFolder / "analytics.jsonl");
  } else {
    analytics_ = AnalyticsLog::InMemory();
  }
  // The configuration takes a reference to the log, so analytics_ has to be set first. Members are
  // destroyed in reverse order, which drops remote_ before the log.
  remote_ = std::make_unique<LocalRemoteConfig>(options.remoteConfigFile, *analytics_);
  ads_ = std::make_unique<SimulatedAdNetwork>(options.adsMode, options.seed);
}

ServiceStandIns::~ServiceStandIns() = default;

void ServiceStandIns::Register(World& world) {
  world.SetService<AnalyticsLog>(analytics_.get());
  world.SetService<RemoteConfigService>(remote_.get());
  world.SetService<AdNetwork>(ads_.get());
  world.SetService<SimulatedAdNetwork>(ads_.get());
  VideoOverlay::Attach(world, *ads_);
}

}  // namespace sf
