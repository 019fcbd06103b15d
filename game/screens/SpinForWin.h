// SpinForWin: the prize wheel's panel. Each time it is shown it deals eight
// different prizes from the eleven-entry prize list onto the disk's segments,
// each showing its label; a tap spins the disk 24 to 31 steps of 45 degrees, each step a
// little slower than the last, and the segment that stops under the pointer
// wins. A coin prize is paid at the stop and can be tripled with a rewarded
// video (the panel then offers x3 until the player takes it or leaves, and
// leaving asks first); the spinner prize shows the won skin, then unlocks
// and selects it. The spin takes the wheel's 12-hour lock the moment it
// starts, whatever happens after; a panel closed without a spin takes none.
//
// The spin runs on its own clock of game time, advanced every frame: a step
// that ends inside a frame hands what is left of the frame to the next step,
// and a frame longer than a step plays every step it spans. The wheel was
// tuned at 60 frames a second, where each step slowed by 0.3 of a frame and
// could end only on a frame; its steps keep those lengths (a step lasts its
// spinDur rounded up to whole sixtieths of a second, and spinDur grows by
// 0.3 / 60 s a step), so a spin turns the same, stops on the same segment and
// takes the same game time at any frame rate, as it did at 60.
//
// The winner follows from the step count alone: the disk rests with one
// segment under the pointer and every step moves the next one there, so the
// prize never depends on comparing angles. Each segment wins with
// probability 1/8 and, the prizes being a random draw, each list entry with
// probability 1/11 per copy. What is paid is the segment's prize, never a
// reading of its label.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Image.h"
#include "engine/tween/Ease.h"
#include "game/screens/Prize.h"

namespace sf {

class Button;
class Random;
class RectTransform;
class TweenManager;
class UiGraphic;
class UiImage;
class UiText;

class SpinForWin final : public Behaviour {
 public:
  static constexpr int kSegments = 8;
  static constexpr float kStepDegrees = 45;
  static constexpr int kFewestSteps = 24, kMostSteps = 31;
  static constexpr float kFirstStepSeconds = 0.02f, kSlowestStepSeconds = 4;
  /// Each step is slower than the last by this share of the tuning frame.
  static constexpr float kSlowDownPerFrameSecond = 0.3f;
  /// The frame the wheel's steps were tuned at: they slow by a share of it and last whole ones.
  static constexpr float kTunedFrameSeconds = 1.0f / 60;
  static constexpr float kPanelShownY = 100, kPanelHiddenY = -100;
  static constexpr float kFlyFromY = -773, kFlyToY = 773;

  // Scene data
  Handle<RectTransform> spinForWinBg;      ///< the disk that turns
  Handle<RectTransform> collectPanelRect;  ///< prize line and x3 button
  Handle<UiImage> bg, cross;
  Handle<RectTransform> spinner, tapToSpinButton;
  Handle<UiText> spinToWinText;
  std::array<Handle<UiText>, kSegments> spinnerTexts;
  Handle<UiText> wonPrizeText;
  Handle<UiText> addedCoinsAnim;
  Handle<RectTransform> addedCoinsAnimRect;
  Handle<RectTransform> spinnerImageRect;  ///< the won skin's picture (a UiImage on the same node)
  Handle<Node> spinnerCam;                 ///< a preview rig shown with the picture; unset: none
  Handle<RectTransform> confirmExitPopup;
  Handle<Button> closePopupButton, claimPopupButton;
  /// The picture of a skin for the spinner prize; unset: the picture keeps what it shows.
  std::function<std::shared_ptr<const Image>(int skin)> spinnerPicture;

  /// Disk angles at rest, one per segment: label i is under the pointer at angle i.
  static constexpr std::array<float, kSegments> finalAngles{22.5f,  67.5f,  112.5f, 157.5f,
                                                            202.5f, 247.5f, 292.5f, 337.5f};
  static const std::array<Prize, 11> prizesList;

  // State of one showing
  std::vector<Prize> tempPrizeList;              ///< what is left of the list after the deal
  std::array<Prize, kSegments> segmentPrizes{};  ///< segment i pays segmentPrizes[i]
  std::optional<Prize> wonPrize;
  std::string rewardPrize;  ///< the won coin amount as its label writes it; empty for no coins
  int limitRotateCount = 0;
  int rotateCounts = 0;
  float spinDur = 0.05f;  ///< the next step's time before rounding to whole tuning frames
  bool spinned = false;
  bool claimed = false;

  // --- handlers bound to the panel's controls ---------------------------------------
  /// The tap-to-spin button: draws the step count and spins (once per showing).
  void Spin();
  /// The x3 button and the leave question's claim button: a video for twice the prize again.
  void MultiplyReward();
  /// The close button.
  void Hide();

  // --- the steps they chain -----------------------------------------------------------
  /// Deals the segment prizes from the prize list and shows their labels.
  void PopulatPrizes();
  /// Puts `prize` on `segment` and shows its label there.
  void ShowPrize(int segment, const Prize& prize);
  /// The label of the won prize; empty before a spin has stopped.
  std::string WonLabel() const { return wonPrize ? wonPrize->Label() : std::string(); }
  /// Spins `steps` steps (Spin draws the count; 24..31).
  void SpinSteps(int steps);
  /// Starts the next step of the disk where the last one ended on the spin's clock, or ends the
  /// spin once every step is done.
  void Rotate();
  /// Pays the prize the wheel stopped on.
  void Collect();
  /// The flying coin text showing `coins`; with `hideCollectPanel` the panel closes too.
  void AnimCoins(const std::string& coins, bool hideCollectPanel = false);
  /// Shows the won skin, then unlocks it.
  void AnimSpinner();

  /// The segment under the pointer now (the disk rests on one).
  int RestingSegment() const { return restSegment_; }
  /// The spin is under way (spun, not yet stopped).
  bool IsSpinning() const { return spinning_; }

  // --- the rules of the wheel -------------------------------------------------------------
  /// Eight prizes, each drawn uniformly from what is `left` of the list, and taken out of it.
  static std::vector<Prize> DrawPrizes(Random& random, std::vector<Prize>& left);
  /// A step count, uniform in 24..31.
  static int DrawSteps(Random& random);
  /// The segment under the pointer after `steps` steps from `startSegment`.
  static int WinningSegment(int startSegment, int steps);
  /// The resting segment nearest to a disk angle in degrees.
  static int NearestSegment(float degrees);
  /// The game time a step of `spinDur` lasts: whole tuning frames, as many as it took at 60 fps.
  static double StepSeconds(float spinDur);
  /// spinDur for the step after one of `spinDur`.
  static float SlowedDown(float spinDur);

  void Awake() override;
  void OnEnable() override;
  /// Turns the disk by the frame's game time while it spins.
  void Update() override;

 private:
  using Done = std::function<void()>;
  TweenManager* Tweens() const;
  void Fade(UiGraphic* graphic, float alpha, float seconds, Done done = {});
  void MoveY(RectTransform* rect, float y, float seconds, Done done = {});
  void ScaleTo(RectTransform* rect, float scale, float seconds, Ease ease, Done done = {});
  void ScaleTo(RectTransform* rect, float scale, float seconds, Done done = {});
  /// The panel goes away: backdrop, cross and title fade, the wheel shrinks, then it hides.
  void ClosePanel();
  /// The spin's clock moves on by `seconds`: the steps whose time is over end, the disk turns.
  void AdvanceSpin(double seconds);
  void EndSpin();
  void AskBeforeLeaving();
  void VideoFinished(bool watched);
  bool VideoReady() const;
  int PrizeCoins() const;
  void SetDiskAngle(float degrees);

  float diskAngle_ = finalAngles[0];
  float spinStartAngle_ = finalAngles[0];
  double spinTime_ = 0;     ///< game seconds since the spin began
  double stepEndsAt_ = 0;   ///< spin time at which the current step ends
  double stepSeconds_ = 0;  ///< length of the current step
  int restSegment_ = 0;
  bool spinning_ = false;
  bool videoPending_ = false;
};

}  // namespace sf
