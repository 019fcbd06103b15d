// Ads_SDK: the adapter between the game and the ad network for rewarded
// videos. It keeps track of whether a video is ready (polling the network
// once a second of game time, so the polling halts while the game is frozen,
// telling the video-ready listeners once per video that becomes ready, and
// telling them "none" at once when the ready video is taken for a show),
// shows a video, and turns the network's events into exactly one result per
// shown video: rewarded or not. A video that fails after it was shown counts
// as not watched, so a caller waiting for the result (a revive with the game
// frozen) always hears back. One lives for the whole run: the copy made by a
// later scene load removes itself at once. The game calls it through Ads.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/Handle.h"
#include "engine/core/ProvidedInstance.h"
#include "game/services/AdNetwork.h"

namespace sf {

class Ads_SDK final : public Behaviour {
 public:
  /// Game seconds between two looks at the network while no video is ready.
  static constexpr float kPollSeconds = 1;

  Ads_SDK();
  static Ads_SDK* Instance() { return instance.Get(); }

  /// The result callback of the video being shown (true: the reward was earned before the close).
  std::function<void(bool)> OnRVRewarded;
  /// Told true when a new video has become ready, false when the ready one was taken to be
  /// shown and no other is ready.
  EventList<bool> OnRVLoaded;
  /// The listeners have been told about the video that is ready now.
  bool isRVLoaded = false;
  /// The network has reported the reward for the video being shown.
  bool rewarded = false;

  /// Shows a video; false (and the callback is never called) when none can be shown. After
  /// true, `onRewarded` is called once, when the video ends.
  static bool ShowRewardAd(std::function<void(bool)> onRewarded);
  /// A video is ready to show (asking for one when none is).
  static bool IsRewardAdLoaded();
  static void AddOnRvLoaded(ListenerKey key, std::function<void(bool)> listener);
  template <class C>
  static void AddOnRvLoaded(C* owner, void (C::*method)(bool)) {
    if (auto* sdk = Instance()) sdk->OnRVLoaded.Add(owner, method);
  }
  static void RemoveOnRvLoaded(const ListenerKey& key);
  template <class C>
  static void RemoveOnRvLoaded(C* owner, void (C::*method)(bool)) {
    if (auto* sdk = Instance()) sdk->OnRVLoaded.Remove(owner, method);
  }

  /// Hands the network this adapter's event handler and starts polling for a ready video, unless
  /// a poll is already running.
  void RequestRewardBasedVideo();
  /// Polls once a second (game time) until a video is ready, then tells the listeners. Only one
  /// runs at a time.
  Routine CheckRVLoaded();
  /// What the network reports about the video.
  void OnRewardedVideoEvent(const AdEvent& event);
  /// The video closed: its result goes to the callback.
  void RewardAdClosed();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static inline ProvidedInstance<Ads_SDK> instance;
  AdNetwork* Network() const;
  /// The shown video stopped with an error: it ends as a close would.
  void VideoFailed();
  /// Calls the result callback once for the video that was waiting for it.
  void Report(bool watched);
  bool isCopy_ = false;
  bool awaitingResult_ = false;  // a shown video has not reported its result yet
  RoutineHandle poll_;           // the one CheckRVLoaded running, if any
};

}  // namespace sf
