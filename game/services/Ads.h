// Ads: the one door through which the game asks for rewarded videos. Its
// static operations forward to the adapter (Ads_SDK); it also answers the
// match spine and the screens through the world (RewardedVideos,
// VideoReadiness) for as long as it lives. A video shown through it reports
// back exactly once, rewarded or not; a video that cannot be shown reports
// nothing. One lives for the whole run: the copy made by a later scene load
// removes itself at once. The player's consent choice changes nothing here:
// the ad network runs without a consent setting.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/Handle.h"
#include "engine/core/ProvidedInstance.h"
#include "game/match/MatchLinks.h"

namespace sf {

class Ads final : public Behaviour, public RewardedVideos, public VideoReadiness {
 public:
  Ads();
  static Ads* Instance() { return instance.Get(); }

  /// Shows a rewarded video; false when none can be shown (the callback is then never called).
  /// After true, `onRewarded(watched to the end)` follows once, when the video closes.
  static bool ShowRewardAd(std::function<void(bool)> onRewarded);
  /// A video is ready to show now.
  static bool IsRewardAdLoaded();
  /// `listener(true)` runs each time a new video has become ready, `listener(false)` when the
  /// ready one was taken to be shown and none other is ready.
  static void OnRVLoaded(ListenerKey key, std::function<void(bool)> listener);
  static void RemoveOnRVLoaded(const ListenerKey& key);
  /// The player's consent answer; the ad network is not told.
  static void GDPR(bool status);

  // RewardedVideos, for the match spine
  bool ShowVideo(std::function<void(bool rewarded)> onDone) override {
    return ShowRewardAd(std::move(onDone));
  }
  void SetConsent(bool status) override { GDPR(status); }
  // VideoReadiness, for the screens
  bool IsVideoReady() override { return IsRewardAdLoaded(); }
  void AddReadyListener(ListenerKey key, std::function<void(bool)> listener) override {
    OnRVLoaded(key, std::move(listener));
  }
  void RemoveReadyListener(const ListenerKey& key) override { RemoveOnRVLoaded(key); }

  void Awake() override;
  void OnDestroy() override;

 private:
  static inline ProvidedInstance<Ads> instance;
  bool isCopy_ = false;
};

}  // namespace sf
