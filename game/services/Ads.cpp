/*
 * Passes static calls for rewarded videos straight to Ads_SDK and registers the one live object in
 * the world as Ads, RewardedVideos and VideoReadiness, so callers can reach it by any of the
 * three. Awake decides which object stays live, and OnDestroy withdraws the same three
 * registrations.
 */
#include "game/services/Ads.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/match/ExecutionOrder.h"
#include "game/services/Ads_SDK.h"

namespace sf {

Ads::Ads() { SetExecutionOrder(ExecutionOrder::Services); }

void Ads::Awake() {
  if (instance) {
    // Without this flag the copy's OnDestroy would go on to withdraw registrations it never made.
    isCopy_ = true;
    GetWorld().Destroy(&GetNode());
    return;
  }
  GetWorld().DontDestroyOnLoad(GetNode());
  GetWorld().Provide<Ads>(*this, this);
  World& world = GetWorld();
  world.Provide<RewardedVideos>(*this, static_cast<RewardedVideos*>(this));
  world.Provide<VideoReadiness>(*this, static_cast<VideoReadiness*>(this));
}

void Ads::OnDestroy() {
  if (isCopy_) return;
  World& world = GetWorld();
  world.Withdraw<RewardedVideos>(*this);
  world.Withdraw<VideoReadiness>(*this);
  GetWorld().Withdraw<Ads>(*this);
}

bool Ads::ShowRewardAd(std::function<void(bool)> onRewarded) {
  return Ads_SDK::ShowRewardAd(std::move(onRewarded));
}

bool Ads::IsRewardAdLoaded() { return Ads_SDK::IsRewardAdLoaded(); }

void Ads::OnRVLoaded(ListenerKey key, std::function<void(bool)> listener) {
  Ads_SDK::AddOnRvLoaded(key, std::move(listener));
}

void Ads::RemoveOnRVLoaded(const ListenerKey& key) { Ads_SDK::RemoveOnRvLoaded(key); }

void Ads::GDPR(bool status) {
  Log::Debugf("Ads: consent {}; the ad network runs without a consent setting", status ? "given" : "refused");
}

}  // namespace sf
