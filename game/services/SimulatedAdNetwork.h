// SimulatedAdNetwork: the ad network the desktop build ships with, so every
// rewarded-video offer of the game can be played and tested without a real
// network. A video loads for a short while (real time), then is ready; showing
// it plays an in-game "video" of a few seconds (a view opened through
// onVideoShown shows it and its close button). Watching it to the end earns
// the reward and the video closes a moment later by itself (or at once with
// the close button); closing it earlier earns nothing. After every video the
// next one starts loading. Events are queued and delivered by Pump, one frame
// later, as a real network's would arrive.
//
// Modes (--ads): ready (every load succeeds), none (nothing ever loads),
// flaky (half the loads fail and a quarter of the shows fail with an error),
// instant (the development behaviour: every video counts as watched at once).
// The automation console drives it further: make a video ready or take it
// away, watch to the end, close early, raise an error.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Random.h"
#include "game/services/AdNetwork.h"

namespace sf {

enum class SimulatedAdMode { Ready, None, Flaky, Instant };

class SimulatedAdNetwork final : public AdNetwork {
 public:
  static constexpr double kLoadSeconds = 2;
  static constexpr double kVideoSeconds = 5;
  static constexpr double kCloseAfterReward = 1;

  explicit SimulatedAdNetwork(SimulatedAdMode mode = SimulatedAdMode::Ready, uint64_t seed = 1);

  /// "ready", "none", "flaky" or "instant"; nothing for anything else.
  static std::optional<SimulatedAdMode> ParseMode(std::string_view text);
  static const char* ModeName(SimulatedAdMode mode);

  /// Called when a video starts playing, to put it on screen.
  std::function<void()> onVideoShown;

  // AdNetwork
  void Initialize() override;
  bool IsRewardedVideoLoaded() override;
  void ShowRewardedVideo() override;
  void SetRewardedVideoHandler(std::function<void(const AdEvent&)> handler) override;
  bool GrantsEveryVideo() const override { return mode_ == SimulatedAdMode::Instant; }
  void Pump(double realSeconds) override;

  // The video on screen
  bool IsShowing() const { return state_ == State::Showing; }
  /// Seconds until the reward is earned; 0 once it is (or when no video plays).
  double SecondsLeft() const;
  /// How much of the video has played, 0..1.
  float Progress() const;
  bool RewardEarned() const { return IsShowing() && rewardEarned_; }
  /// The close button: before the end the video earns nothing.
  void CloseVideo();
  /// Plays the video to its end at once: the reward, then the close.
  void WatchToEnd();
  /// Reports an error; a video on screen stops without a close.
  void FailVideo(const std::string& message);

  // Play-testing controls
  SimulatedAdMode Mode() const { return mode_; }
  /// Changes the mode; the next video loads under the new one.
  void SetMode(SimulatedAdMode mode);
  /// true: a video is ready now; false: none is, and none loads until told otherwise.
  void SetReady(bool ready);
  /// Seconds a load takes, a video plays, and the close waits after the reward.
  void SetTimings(double loadSeconds, double videoSeconds, double closeAfterReward);

 private:
  enum class State { Idle, Loading, Loaded, Showing };
  void StartLoading();
  void Queue(AdEventType type, std::string error = {});
  void Deliver();
  bool Chance(int oneIn);

  SimulatedAdMode mode_;
  Random random_;
  std::function<void(const AdEvent&)> handler_;
  std::deque<AdEvent> pending_;
  State state_ = State::Idle;
  bool initialized_ = false;
  bool noFill_ = false;  // SetReady(false): nothing loads until SetReady(true) or SetMode
  double now_ = 0;
  double readyAt_ = 0;
  double startedAt_ = 0;
  double closeAt_ = 0;
  bool rewardEarned_ = false;
  double loadSeconds_ = kLoadSeconds, videoSeconds_ = kVideoSeconds, closeAfterReward_ = kCloseAfterReward;
};

}  // namespace sf
