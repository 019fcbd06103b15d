/*
 * Runs the rewarded-video life cycle as a small state machine (Idle, Loading, Loaded, Showing) on
 * a clock that Pump alone advances. Calls such as ShowRewardedVideo, CloseVideo and FailVideo
 * change the state at once but only append their events to pending_; Pump first moves loads and
 * videos on, then hands the queued events to the handler. Each way out of Showing goes through
 * StartLoading, which picks Loading or Idle for the next video. Without regular calls to Pump
 * nothing loads, ends or is reported.
 */
#include "game/services/SimulatedAdNetwork.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace sf {

namespace {
constexpr int kFlakyLoadFailsOneIn = 2;
constexpr int kFlakyShowFailsOneIn = 4;
constexpr const char* kNoFill = "no video to show (simulated network: no fill)";
constexpr const char* kNotLoaded = "no video is loaded";
constexpr const char* kPlaybackFailed = "the video could not be played (simulated network error)";
}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(SimulatedAdMode mode, uint64_t seed) : mode_(mode), random_(seed) {}

std::optional<SimulatedAdMode> SimulatedAdNetwork::ParseMode(std::string_view text) {
  if (text == "ready") return SimulatedAdMode::Ready;
  if (text == "none") return SimulatedAdMode::None;
  if (text == "flaky") return SimulatedAdMode::Flaky;
  if (text == "instant") return SimulatedAdMode::Instant;
  return std::nullopt;
}

const char* SimulatedAdNetwork::ModeName(SimulatedAdMode mode) {
  switch (mode) {
    case SimulatedAdMode::Ready:
      return "ready";
    case SimulatedAdMode::None:
      return "none";
    case SimulatedAdMode::Flaky:
      return "flaky";
    case SimulatedAdMode::Instant:
      return "instant";
  }
  return "ready";
}

// --- the network's side -------------------------------------------------------

void SimulatedAdNetwork::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  Log::Infof("Simulated ad network started ({} mode)", ModeName(mode_));
  // SetReady(true) may have come before this call; a video that is already Loaded is kept.
  if (state_ == State::Idle) StartLoading();
}

bool SimulatedAdNetwork::IsRewardedVideoLoaded() {
  return mode_ == SimulatedAdMode::Instant || state_ == State::Loaded;
}

void SimulatedAdNetwork::SetRewardedVideoHandler(std::function<void(const AdEvent&)> handler) {
  handler_ = std::move(handler);
}

void SimulatedAdNetwork::ShowRewardedVideo() {
  // Instant mode leaves state_ alone and never calls onVideoShown; the next Pump delivers all
  // three events in this order.
  if (mode_ == SimulatedAdMode::Instant) {
    Queue(AdEventType::Opened);
    Queue(AdEventType::RewardEarned);
    Queue(AdEventType::Closed);
    return;
  }
  // This also answers a second show during a video, which plays on undisturbed.
  if (state_ != State::Loaded) {
    Queue(AdEventType::Error, kNotLoaded);
    return;
  }
  // The mode is tested first, so other modes draw no random number here. A failed show uses up the
  // loaded video.
  if (mode_ == SimulatedAdMode::Flaky && Chance(kFlakyShowFailsOneIn)) {
    Queue(AdEventType::Error, kPlaybackFailed);
    StartLoading();
    return;
  }
  state_ = State::Showing;
  startedAt_ = now_;
  // Still true after a watched video; left so, Pump would compare the new video with the old
  // closeAt_.
  rewardEarned_ = false;
  Queue(AdEventType::Opened);
  if (onVideoShown) onVideoShown();
}

void SimulatedAdNetwork::Pump(double realSeconds) {
  // The clock never runs backwards, even if the caller's time does.
  now_ = std::max(now_, realSeconds);
  if (state_ == State::Loading && now_ >= readyAt_) {
    if (mode_ == SimulatedAdMode::Flaky && Chance(kFlakyLoadFailsOneIn)) {
      Queue(AdEventType::Error, kNoFill);
      // The state stays Loading, so a failed load is tried again after another loadSeconds_.
      readyAt_ = now_ + loadSeconds_;
    } else {
      state_ = State::Loaded;
    }
  }
  if (state_ == State::Showing) {
    // With 5 and 1 seconds, a video started at 10 earns its reward in the first Pump at or after
    // 15, say 15.02, and closes in the first at or after 16.02. The else keeps the two in separate
    // calls even with a zero wait.
    if (!rewardEarned_ && now_ >= startedAt_ + videoSeconds_) {
      rewardEarned_ = true;
      closeAt_ = now_ + closeAfterReward_;
      Queue(AdEventType::RewardEarned);
    } else if (rewardEarned_ && now_ >= closeAt_) {
      CloseVideo();
    }
  }
  Deliver();
}

void SimulatedAdNetwork::StartLoading() {
  if (mode_ == SimulatedAdMode::None || noFill_) {
    state_ = State::Idle;
    return;
  }
  state_ = State::Loading;
  readyAt_ = now_ + loadSeconds_;
}

void SimulatedAdNetwork::Queue(AdEventType type, std::string error) {
  pending_.push_back({type, std::move(error)});
}

void SimulatedAdNetwork::Deliver() {
  // Events the handler causes (a new show, say) wait for the next frame.
  size_t due = pending_.size();
  // A handler that calls Pump itself can empty the queue early, hence the second test.
  for (size_t i = 0; i < due && !pending_.empty(); ++i) {
    AdEvent event = std::move(pending_.front());
    pending_.pop_front();
    // A copy: the handler may hand the network a new handler while it runs.
    if (auto handler = handler_) handler(event);
  }
}

bool SimulatedAdNetwork::Chance(int oneIn) { return random_.Below(oneIn) == 0; }

// --- the video on screen ---------------------------------------------------------

double SimulatedAdNetwork::SecondsLeft() const {
  if (!IsShowing() || rewardEarned_) return 0;
  return std::max(0.0, startedAt_ + videoSeconds_ - now_);
}

float SimulatedAdNetwork::Progress() const {
  if (!IsShowing()) return 0;
  // A video of zero length counts as fully played, which also avoids dividing by zero.
  if (rewardEarned_ || videoSeconds_ <= 0) return 1;
  return static_cast<float>(std::clamp((now_ - startedAt_) / videoSeconds_, 0.0, 1.0));
}

void SimulatedAdNetwork::CloseVideo() {
  if (!IsShowing()) return;
  Queue(AdEventType::Closed);
  StartLoading();
}

void SimulatedAdNetwork::WatchToEnd() {
  if (!IsShowing()) return;
  if (!rewardEarned_) {
    rewardEarned_ = true;
    Queue(AdEventType::RewardEarned);
  }
  CloseVideo();
}

void SimulatedAdNetwork::FailVideo(const std::string& message) {
  Queue(AdEventType::Error, message);
  if (IsShowing()) StartLoading();
}

// --- play-testing controls --------------------------------------------------------

void SimulatedAdNetwork::SetMode(SimulatedAdMode mode) {
  mode_ = mode;
  noFill_ = false;
  // A video on screen plays on, and a loaded one survives unless the new mode is None. A load
  // under way starts over with its full time.
  if (IsShowing() || (state_ == State::Loaded && mode != SimulatedAdMode::None)) return;
  StartLoading();
}

void SimulatedAdNetwork::SetReady(bool ready) {
  noFill_ = !ready;
  if (!IsShowing()) state_ = ready ? State::Loaded : State::Idle;
}

void SimulatedAdNetwork::SetTimings(double loadSeconds, double videoSeconds, double closeAfterReward) {
  // A load under way keeps its readyAt_, but a playing video follows the new length at once.
  loadSeconds_ = std::max(0.0, loadSeconds);
  videoSeconds_ = std::max(0.0, videoSeconds);
  closeAfterReward_ = std::max(0.0, closeAfterReward);
}

}  // namespace sf
