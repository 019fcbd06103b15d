#include "game/services/Ads_SDK.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/match/ExecutionOrder.h"
#include "game/match/K.h"
#include "game/match/MatchLinks.h"

namespace sf {

Ads_SDK::Ads_SDK() { SetExecutionOrder(ExecutionOrder::Services); }

AdNetwork* Ads_SDK::Network() const { return GetWorld().Find<AdNetwork>(); }

// --- lifetime -------------------------------------------------------------------

void Ads_SDK::Awake() {
  if (instance) {
    // Start, Update and OnDestroy test this flag, so a copy neither polls, pumps the network nor
    // withdraws the live instance.
    isCopy_ = true;
    GetWorld().Destroy(&GetNode());
    return;
  }
  GetWorld().DontDestroyOnLoad(GetNode());
  GetWorld().Provide<Ads_SDK>(*this, this);
  if (AdNetwork* network = Network()) {
    network->Initialize();
  } else {
    Log::Warn("There is no ad network: rewarded videos are off for this run");
  }
}

void Ads_SDK::Start() {
  if (!isCopy_) RequestRewardBasedVideo();
}

void Ads_SDK::Update() {
  if (isCopy_) return;
  // Pump gets unscaled time, so events keep arriving while the game clock is stopped, unlike the
  // poll in CheckRVLoaded, which waits in game time.
  if (AdNetwork* network = Network()) network->Pump(GetWorld().GetClock().UnscaledTime());
}

void Ads_SDK::OnDestroy() {
  if (isCopy_) return;
  GetWorld().Withdraw<Ads_SDK>(*this);
}

// --- readiness --------------------------------------------------------------------

void Ads_SDK::RequestRewardBasedVideo() {
  AdNetwork* network = Network();
  isRVLoaded = false;
  if (!network) return;
  Handle<Ads_SDK> self(this);
  network->SetRewardedVideoHandler([self](const AdEvent& event) {
    if (Ads_SDK* sdk = self.Get()) sdk->OnRewardedVideoEvent(event);
  });
  // One poll at a time: a poll still running goes on looking, for this video too. Every
  // question a screen asks while no video comes would otherwise add a poll that never ends.
  if (GetWorld().Routines().IsRunning(poll_)) return;
  poll_ = StartRoutine(CheckRVLoaded());
}

Routine Ads_SDK::CheckRVLoaded() {
  // When two polls overlap, the first to find a video sets the flag and tells the listeners; the
  // other ends at its next check, if the flag is still set, without telling them again.
  while (!isRVLoaded) {
    AdNetwork* network = Network();
    if (network && network->IsRewardedVideoLoaded()) {
      isRVLoaded = true;
      OnRVLoaded.Invoke(true);
    }
    co_await WaitSeconds{kPollSeconds};
  }
}

bool Ads_SDK::IsRewardAdLoaded() {
  Ads_SDK* sdk = Instance();
  if (!sdk) return false;
  AdNetwork* network = sdk->Network();
  if (!network) return false;
  if (network->GrantsEveryVideo()) return true;
  if (!network->IsRewardedVideoLoaded()) sdk->RequestRewardBasedVideo();
  return network->IsRewardedVideoLoaded();
}

void Ads_SDK::AddOnRvLoaded(ListenerKey key, std::function<void(bool)> listener) {
  if (auto* sdk = Instance()) sdk->OnRVLoaded.Add(key, std::move(listener));
}

void Ads_SDK::RemoveOnRvLoaded(const ListenerKey& key) {
  if (auto* sdk = Instance()) sdk->OnRVLoaded.Remove(key);
}

// --- showing ------------------------------------------------------------------------

bool Ads_SDK::ShowRewardAd(std::function<void(bool)> onRewarded) {
  Ads_SDK* sdk = Instance();
  if (!sdk) return false;
  AdNetwork* network = sdk->Network();
  if (network && network->GrantsEveryVideo()) {
    sdk->OnRVRewarded = onRewarded;
    // Here the callback runs before ShowRewardAd returns, so the caller must be ready for the
    // result before the call comes back.
    if (onRewarded) onRewarded(true);
    return true;
  }
  // A refused show keeps the callback of a video still on screen: a caller
  // told "no video" never hears a result afterwards.
  if (!network || !network->IsRewardedVideoLoaded()) return false;
  sdk->OnRVRewarded = std::move(onRewarded);
  // The callback and both flags are set before the show, so an event finds the new callback
  // waiting and no reward left over from the last video.
  sdk->rewarded = false;
  sdk->awaitingResult_ = true;
  network->ShowRewardedVideo();
  // The ready video is on screen now: the controls that offer one stop looking usable at once
  // instead of when the next video is polled for.
  if (!network->IsRewardedVideoLoaded()) {
    sdk->isRVLoaded = false;
    sdk->OnRVLoaded.Invoke(false);
  }
  return true;
}

void Ads_SDK::OnRewardedVideoEvent(const AdEvent& event) {
  Log::Debug(std::string("RewardVideoDelegate:") + AdEventName(event.type) + "\n" + event.error);
  switch (event.type) {
    case AdEventType::Opened:
      Log::Debug("Rewarded video ad has shown successful.");
      LogEvent(GetWorld(), K::Analytics::rewarded_video_shown);
      break;
    case AdEventType::Closed:
      Log::Debug("Rewarded video ad has been closed.");
      RewardAdClosed();
      break;
    case AdEventType::RewardEarned:
      Log::Debug("Rewarded video ad has been played finish, give rewards to the player.");
      rewarded = true;
      RequestRewardBasedVideo();
      break;
    case AdEventType::Error:
      Log::Debug("Rewarded video ad show failed, the error message:" + event.error);
      if (awaitingResult_) VideoFailed();
      break;
  }
}

void Ads_SDK::RewardAdClosed() {
  if (!awaitingResult_) {
    // The video already ended (it failed before closing): its result is given.
    Log::Debug("A rewarded video closed with no show waiting for its result");
    return;
  }
  if (!rewarded) {
    Report(false);
    LogEvent(GetWorld(), K::Analytics::rewarded_closed_no_reward);
    RequestRewardBasedVideo();
  } else {
    // The next video was asked for when the reward arrived.
    Report(true);
  }
}

void Ads_SDK::VideoFailed() {
  Log::Warn("A rewarded video failed while it was shown; it counts as not watched");
  // Read before Report, since the callback may show another video and that clears rewarded. A
  // reward that arrived before the error still counts, so the caller then hears true.
  bool watched = rewarded;
  Report(watched);
  if (!watched) RequestRewardBasedVideo();
}

void Ads_SDK::Report(bool watched) {
  // Lowered before the callback, which may show the next video and raise the flag again; lowering
  // it afterwards would lose that video's result.
  awaitingResult_ = false;
  // A copy: the callback may show the next video, which replaces OnRVRewarded.
  if (auto callback = OnRVRewarded) callback(watched);
}

}  // namespace sf
