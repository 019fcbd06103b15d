// ScriptedAdNetwork: an ad network the test drives by hand. The test decides
// whether a video is loaded and sends each event when it wants (Emit), so the
// adapter's every path can be walked in any order, including the ones a real
// network only produces now and then (a reward after the close, an error after
// the show). Every call the adapter makes is counted.
#pragma once

#include <functional>
#include <string>

#include "game/services/AdNetwork.h"

namespace sf::test {

class ScriptedAdNetwork final : public AdNetwork {
 public:
  bool loaded = false;
  bool grantsEveryVideo = false;
  /// A show takes the loaded video, as a real network's does (none is loaded afterwards).
  bool showTakesTheVideo = false;
  int initializations = 0, shows = 0, handlersSet = 0, loadedQueries = 0;

  void Initialize() override { ++initializations; }
  bool IsRewardedVideoLoaded() override {
    ++loadedQueries;
    return loaded;
  }
  void ShowRewardedVideo() override {
    ++shows;
    if (showTakesTheVideo) loaded = false;
  }
  void SetRewardedVideoHandler(std::function<void(const AdEvent&)> h) override {
    ++handlersSet;
    handler = std::move(h);
  }
  bool GrantsEveryVideo() const override { return grantsEveryVideo; }

  /// The network reports an event now.
  void Emit(AdEventType type, std::string error = {}) {
    if (auto h = handler) h(AdEvent{type, std::move(error)});
  }
  /// A video plays to its end: opened, reward, closed.
  void WatchThrough() {
    Emit(AdEventType::Opened);
    Emit(AdEventType::RewardEarned);
    Emit(AdEventType::Closed);
  }

  std::function<void(const AdEvent&)> handler;
};

}  // namespace sf::test
