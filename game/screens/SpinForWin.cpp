/*
 * Runs a prize wheel from dealing its prizes to closing its panel. OnEnable resets the round and
 * fills the segments; Spin fixes a number of steps, Update feeds frame time to AdvanceSpin, and
 * EndSpin finds the winner and pays it through Collect. The winner is counted in whole steps from
 * restSegment_, so neither frame rate nor rounding of the drawn angle can change it. The flags
 * spinned, spinning_, videoPending_ and claimed decide whether a spin, the x3 offer or leaving is
 * possible. Callbacks hold a Handle and check it, as their target may be gone when they run.
 */
#include "game/screens/SpinForWin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTweens.h"
#include "game/combat/PlayersSpawner.h"
#include "game/match/K.h"
#include "game/match/MatchLinks.h"
#include "game/screens/ScreenLinks.h"
#include "game/screens/SpinForWinManager.h"

namespace sf {

namespace {
constexpr float kShowSeconds = 0.2f, kTitleSeconds = 0.3f, kBackdropAlpha = 0.92f;
constexpr float kPictureSeconds = 0.5f, kPictureHoldSeconds = 2, kFlySeconds = 1;
constexpr const char* kCoinsSuffix = Prize::kCoinsSuffix;
// A step whose end the spin's clock is this close to is over: frames that add up to a step's
// length end it, whatever the rounding of their sum.
constexpr double kClockTolerance = 1e-6;
}  // namespace

// Repeated entries act as weights, since DrawPrizes picks entries and not values: the first pick
// finds 500 coins in three of the eleven entries and 10000 in one. A picked entry leaves the pool,
// so one deal shows 500 on three segments at most.
const std::array<Prize, 11> SpinForWin::prizesList{
    Prize::OfCoins(100),  Prize::OfCoins(100),   Prize::OfCoins(200), Prize::OfCoins(200),
    Prize::OfCoins(500),  Prize::OfCoins(500),   Prize::OfCoins(500), Prize::OfCoins(1000),
    Prize::OfCoins(1000), Prize::OfCoins(10000), Prize::Spinner()};

// --- the rules of the wheel ------------------------------------------------------------------

std::vector<Prize> SpinForWin::DrawPrizes(Random& random, std::vector<Prize>& left) {
  // Draws without putting back: `left` is the caller's own list and loses each prize returned.
  // With fewer than kSegments entries the result is shorter, and an empty list gives an empty
  // result.
  std::vector<Prize> prizes;
  for (int i = 0; i < kSegments && !left.empty(); ++i) {
    size_t a = static_cast<size_t>(random.Range(0, static_cast<int>(left.size())));
    prizes.push_back(left[a]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(a));  // the others keep their order
  }
  return prizes;
}

// Range leaves out its upper bound, hence the + 1: kMostSteps itself can come up.
int SpinForWin::DrawSteps(Random& random) { return random.Range(kFewestSteps, kMostSteps + 1); }

int SpinForWin::WinningSegment(int startSegment, int steps) {
  // Every step turns the disk back by one segment, bringing the next segment under the pointer.
  int segment = (startSegment - steps) % kSegments;
  // The remainder of a negative number is negative in C++. From segment 2, kSegments + 3 steps
  // leave -1, which becomes the last segment, kSegments - 1.
  return segment < 0 ? segment + kSegments : segment;
}

int SpinForWin::NearestSegment(float degrees) {
  float angle = std::fmod(degrees, 360.0f);
  // fmod keeps the sign of its input: -30 stays -30 and becomes 330 here.
  if (angle < 0) angle += 360;
  int best = 0;
  float bestGap = 360;
  for (int i = 0; i < kSegments; ++i) {
    float gap = std::fabs(angle - finalAngles[static_cast<size_t>(i)]);
    // The shorter way round the circle: 350 and 10 degrees differ by 340 directly but by 20 across
    // zero.
    gap = std::min(gap, 360 - gap);
    if (gap < bestGap) bestGap = gap, best = i;
  }
  return best;
}

// Rounds a step up to whole tuned frames. With a frame of 1/60 s, 0.02 s is 1.2 frames and becomes
// 2, about 0.033 s. The minimum of one frame keeps the result above zero, which AdvanceSpin needs
// because it divides by it.
double SpinForWin::StepSeconds(float spinDur) {
  // At 60 fps a step ended on the first frame at or after its spinDur.
  const double frame = kTunedFrameSeconds;
  return std::max(1.0, std::ceil(static_cast<double>(spinDur) / frame)) * frame;
}

// spinDur grows by the same small amount at each step until the cap. StepSeconds rounds it
// afterwards, so the pace actually played changes by whole tuned frames.
float SpinForWin::SlowedDown(float spinDur) {
  return std::min(spinDur + kSlowDownPerFrameSecond * kTunedFrameSeconds, kSlowestStepSeconds);
}

// --- showing the panel -----------------------------------------------------------------------

void SpinForWin::Awake() {
  // The disk starts on the resting angle nearest to where the scene put it.
  if (spinForWinBg) {
    // restSegment_ and the disk's angle have to agree: the winner is counted from the first, while
    // the turn is drawn from the second.
    restSegment_ = NearestSegment(spinForWinBg->Rotation());
    SetDiskAngle(finalAngles[static_cast<size_t>(restSegment_)]);
  }
}

// Undoes what the last round and its closing animation left behind. restSegment_ and the disk's
// angle are left alone, so a reopened wheel still stands where it stopped.
void SpinForWin::OnEnable() {
  spinned = false;
  claimed = false;
  spinning_ = false;
  videoPending_ = false;
  rotateCounts = 0;
  spinDur = kFirstStepSeconds;
  // Refilled before PopulatPrizes, which takes its prizes out of this list.
  tempPrizeList.assign(prizesList.begin(), prizesList.end());
  wonPrize.reset();
  rewardPrize.clear();

  if (addedCoinsAnim) addedCoinsAnim->color.a = 1;
  if (spinToWinText) Fade(spinToWinText.Get(), 1, kTitleSeconds);
  if (collectPanelRect) collectPanelRect->anchoredPosition = {0, kPanelHiddenY};
  Fade(bg.Get(), kBackdropAlpha, kShowSeconds);
  Fade(cross.Get(), 1, kShowSeconds);
  for (RectTransform* rect : {spinner.Get(), tapToSpinButton.Get()}) {
    if (!rect) continue;
    rect->SetScale(0);
    ScaleTo(rect, 1, kShowSeconds);
  }
  if (confirmExitPopup) confirmExitPopup->GetNode().SetActive(false);
  if (spinnerImageRect) spinnerImageRect->GetNode().SetActive(false);
  if (spinnerCam) spinnerCam->SetActive(false);
  PopulatPrizes();
}

void SpinForWin::PopulatPrizes() {
  std::vector<Prize> prizes = DrawPrizes(GetWorld().GetRandom(), tempPrizeList);
  for (size_t i = 0; i < segmentPrizes.size() && i < prizes.size(); ++i)
    ShowPrize(static_cast<int>(i), prizes[i]);
}

void SpinForWin::ShowPrize(int segment, const Prize& prize) {
  if (segment < 0 || segment >= kSegments) return;
  const auto at = static_cast<size_t>(segment);
  // EndSpin pays from this array, so the prize is stored even when the segment has no text to show
  // it.
  segmentPrizes[at] = prize;
  if (spinnerTexts[at]) spinnerTexts[at]->text = prize.Label();
}

// --- the spin ---------------------------------------------------------------------------------

void SpinForWin::Spin() {
  // Checked here as well as in SpinSteps, so that a repeated tap does not use up a random number.
  if (spinned) return;
  SpinSteps(DrawSteps(GetWorld().GetRandom()));
}

// Starts the one spin allowed until the panel is enabled again. With zero steps Rotate ends it at
// once, and the segment already under the pointer wins.
void SpinForWin::SpinSteps(int steps) {
  if (spinned) return;
  if (spinner) {
    Vec2 end{spinner->anchoredPosition.x, 0};
    if (TweenManager* tweens = Tweens()) {
      AnchorPosTo(*tweens, *spinner, end, kShowSeconds);
    } else {
      spinner->anchoredPosition = end;
    }
  }
  ScaleTo(tapToSpinButton.Get(), 0, kShowSeconds);
  spinned = true;
  spinning_ = true;
  // The lock starts with the spin, whatever happens after it.
  if (SpinForWinManager* manager = SpinForWinManager::Instance()) manager->SpinL();
  // The limit, the count and both clocks must be set before Rotate, which compares the count with
  // the limit and adds the first step's length to stepEndsAt_.
  limitRotateCount = steps;
  rotateCounts = 0;
  spinTime_ = 0;
  stepEndsAt_ = 0;
  spinStartAngle_ = diskAngle_;
  Rotate();
}

void SpinForWin::Rotate() {
  if (rotateCounts >= limitRotateCount) {
    EndSpin();
    return;
  }
  // The step begins where the last one ended, which may be earlier in this frame.
  stepSeconds_ = StepSeconds(spinDur);
  // Added to the previous end and not to spinTime_: if a step ended at 1.00 s and the frame
  // reaches 1.03 s, a step of 0.05 s ends at 1.05 s, not 1.08 s.
  stepEndsAt_ += stepSeconds_;
  // Lengthened after use, so the first step lasts as long as kFirstStepSeconds asks.
  spinDur = SlowedDown(spinDur);
}

void SpinForWin::Update() {
  if (spinning_) AdvanceSpin(GetWorld().GetClock().DeltaTime());
}

void SpinForWin::AdvanceSpin(double seconds) {
  spinTime_ += seconds;
  // Every step whose time is over ends now, each handing what is left of the frame to the next:
  // a step never waits for a frame, and a long frame plays all the steps it spans.
  while (spinning_ && spinTime_ + kClockTolerance >= stepEndsAt_) {
    // Counted before Rotate checks the limit. After the last step Rotate calls EndSpin, which
    // clears spinning_ and so ends this loop.
    ++rotateCounts;
    Rotate();
  }
  // EndSpin has already set the exact resting angle; going on would overwrite it with a computed
  // one.
  if (!spinning_) return;
  // Each step turns the disk back by one segment, at an even pace over the step.
  double intoStep = std::clamp((spinTime_ - (stepEndsAt_ - stepSeconds_)) / stepSeconds_, 0.0, 1.0);
  // Five finished steps and half of the sixth make 5.5. The angle is worked out from the spin's
  // start each time, so rounding does not pile up over frames. The clamp matters because
  // kClockTolerance can end a step slightly early, putting the clock just before the next step's
  // start.
  float stepsTurned = static_cast<float>(rotateCounts) + static_cast<float>(intoStep);
  SetDiskAngle(spinStartAngle_ - kStepDegrees * stepsTurned);
}

void SpinForWin::EndSpin() {
  spinning_ = false;
  int winner = WinningSegment(restSegment_, limitRotateCount);
  // The next spin counts from this segment.
  restSegment_ = winner;
  SetDiskAngle(finalAngles[static_cast<size_t>(winner)]);  // the same place, without the turns' drift
  wonPrize = segmentPrizes[static_cast<size_t>(winner)];
  Log::Debug("winner: " + WonLabel());
  if (wonPrize->IsCoins()) {
    // The prize panel comes up with the x3 offer; the spinner prize has none and keeps it down.
    MoveY(collectPanelRect.Get(), kPanelShownY, kShowSeconds);
    rewardPrize = CoinAmountText(wonPrize->coins);
    if (wonPrizeText)
      wonPrizeText->text = "Win <sprite=0> " + std::to_string(3 * wonPrize->coins) + kCoinsSuffix;
  } else {
    rewardPrize.clear();
  }
  // The prize is paid at the stop, without a tap. This comes last because Collect reads wonPrize.
  Collect();
}

// --- the prize -----------------------------------------------------------------------------------

void SpinForWin::Collect() {
  if (!wonPrize) {
    Log::Warn("SpinForWin: the wheel has not stopped on a prize; the panel closes");
    claimed = true;
    ClosePanel();
    return;
  }
  if (wonPrize->IsCoins()) {
    // claimed stays false for coins, which keeps the x3 offer and the question on leaving open.
    PlayersSpawner::AddCoins(wonPrize->coins);
    AnimCoins(wonPrize->Label(), false);
    return;
  }
  // Makes Hide and MultiplyReward do nothing while AnimSpinner closes the panel by itself.
  claimed = true;
  PlayersSpawner::SelectSpinForWinSpinner();
  AnimSpinner();
}

int SpinForWin::PrizeCoins() const { return wonPrize && wonPrize->IsCoins() ? wonPrize->coins : 0; }

void SpinForWin::AnimCoins(const std::string& coins, bool hideCollectPanel) {
  // Done before the check on the text, so the panel closes even when there is no text to fly. The
  // callers have already credited the coins; this method just shows them.
  if (hideCollectPanel) ClosePanel();
  if (!addedCoinsAnim || !addedCoinsAnimRect) return;
  // The flight at the stop faded this text to 0, and the x3 flight uses it again.
  addedCoinsAnim->color.a = 1;
  addedCoinsAnimRect->anchoredPosition = {0, kFlyFromY};
  addedCoinsAnimRect->GetNode().SetActive(true);
  addedCoinsAnim->text = "<sprite=0> " + coins;
  Fade(addedCoinsAnim.Get(), 0, kFlySeconds);
  Handle<RectTransform> fly = addedCoinsAnimRect;
  MoveY(addedCoinsAnimRect.Get(), kFlyToY, kFlySeconds, [fly] {
    if (fly) fly->GetNode().SetActive(false);
  });
}

void SpinForWin::AnimSpinner() {
  MoveY(collectPanelRect.Get(), kPanelHiddenY, kShowSeconds);
  ScaleTo(spinner.Get(), 0, kShowSeconds);
  if (spinnerCam) spinnerCam->SetActive(true);
  RectTransform* picture = spinnerImageRect.Get();
  if (picture) {
    PlayersSpawner* spawner = PlayersSpawner::Instance();
    auto* image = picture->GetNode().GetBehaviour<UiImage>();
    if (spawner && image && spinnerPicture)
      image->sprite = spinnerPicture(spawner->collection.spawnedSpinner);
    picture->GetNode().SetActive(true);
    picture->SetScale(0);
  }
  Fade(cross.Get(), 0, kPictureSeconds);
  Handle<SpinForWin> self(this);
  // The picture grows for 0.5 s, holds for 2 s and shrinks for 0.5 s, so the skin is bought about
  // 3 s after the stop. Without a picture or a tween manager the helper calls its callback at
  // once, and the chain still goes on.
  ScaleTo(picture, 1, kPictureSeconds, Ease::OutBack, [self] {
    SpinForWin* wheel = self.Get();
    if (!wheel) return;
    // The picture stays up a while, then everything goes and the skin is the player's.
    wheel->Invoke("SpinnerShown", kPictureHoldSeconds, [self] {
      SpinForWin* w = self.Get();
      if (!w) return;
      w->Fade(w->bg.Get(), 0, kPictureSeconds, [self] {
        if (self) self->GetNode().SetActive(false);
      });
      w->Fade(w->spinToWinText.Get(), 0, kPictureSeconds);
      w->ScaleTo(w->spinnerImageRect.Get(), 0, kPictureSeconds, Ease::InBack, [self] {
        if (SpinForWin* last = self.Get()) {
          if (last->spinnerCam) last->spinnerCam->SetActive(false);
          if (last->spinnerImageRect) last->spinnerImageRect->GetNode().SetActive(false);
        }
        // Outside the check on the panel: once this callback runs, the skin is bought whether or
        // not the panel still exists.
        PlayersSpawner::BuySpinToWinSpinner();
      });
    });
  });
}

// --- x3 ----------------------------------------------------------------------------------------------

void SpinForWin::MultiplyReward() {
  // Only an untripled coin prize can be tripled, and one video at a time.
  if (!spinned || spinning_ || claimed || videoPending_ || PrizeCoins() <= 0) return;
  // With no video ready nothing changes, and the player can try again. A video that is ready but
  // fails to show closes the panel instead.
  if (!VideoReady()) return;
  auto* videos = GetWorld().Find<RewardedVideos>();
  Handle<SpinForWin> self(this);
  // Raised before ShowVideo: if the callback ran inside that call, raising the flag afterwards
  // would leave it up and block Hide.
  videoPending_ = true;
  bool shown = videos && videos->ShowVideo([self](bool watched) {
    if (SpinForWin* wheel = self.Get()) wheel->VideoFinished(watched);
  });
  if (!shown) {
    Log::Warn("SpinForWin: the x3 video could not be shown; the panel closes and the prize stays as paid");
    VideoFinished(false);
  }
}

void SpinForWin::VideoFinished(bool watched) {
  videoPending_ = false;
  if (!watched) {
    claimed = false;
    ClosePanel();
    return;
  }
  claimed = true;
  int coins = PrizeCoins();
  // One share was paid at the stop, so two are missing. For a prize of 500, 1000 is added here and
  // the text shows the total, "1500 Coins".
  PlayersSpawner::AddCoins(2 * coins);
  AnimCoins(std::to_string(3 * coins) + kCoinsSuffix, true);
  LogEvent(GetWorld(), K::Analytics::STW_RV_X3);
}

// --- leaving -------------------------------------------------------------------------------------------

void SpinForWin::Hide() {
  if (spinning_ || videoPending_) return;  // the prize is on its way: the wheel stays until it is settled
  if (!spinned) {
    ClosePanel();  // no spin, no lock
    return;
  }
  if (claimed) return;  // already closing by itself
  AskBeforeLeaving();
}

void SpinForWin::AskBeforeLeaving() {
  if (!confirmExitPopup) {
    ClosePanel();
    return;
  }
  confirmExitPopup->GetNode().SetActive(true);
  confirmExitPopup->SetScale(0);
  ScaleTo(confirmExitPopup.Get(), 1, kShowSeconds);
  Handle<SpinForWin> self(this);
  auto hideQuestion = [self] {
    if (self && self->confirmExitPopup) self->confirmExitPopup->GetNode().SetActive(false);
  };
  if (closePopupButton) {
    // The question can be asked several times in one round; without clearing, old listeners would
    // remain beside the new ones. This also removes listeners that others put on the button.
    closePopupButton->onClick.Clear();
    closePopupButton->onClick.Add(ListenerKey::Tagged(this, 1), [self, hideQuestion] {
      hideQuestion();
      if (self) self->ClosePanel();  // the coins paid at the stop stay
    });
  }
  if (claimPopupButton) {
    claimPopupButton->onClick.Clear();
    claimPopupButton->onClick.Add(ListenerKey::Tagged(this, 2), [self, hideQuestion] {
      hideQuestion();
      // If no video is ready, just the question goes away and the wheel stays open.
      if (self) self->MultiplyReward();
    });
  }
}

void SpinForWin::ClosePanel() {
  Fade(cross.Get(), 0, kShowSeconds);
  Fade(bg.Get(), 0, kShowSeconds);
  Fade(spinToWinText.Get(), 0, kShowSeconds);
  MoveY(collectPanelRect.Get(), kPanelHiddenY, kShowSeconds);
  ScaleTo(tapToSpinButton.Get(), 0, kShowSeconds);
  Handle<SpinForWin> self(this);
  auto hidePanel = [self] {
    if (self) self->GetNode().SetActive(false);
  };
  if (spinner) {
    // The wheel's shrink carries the hiding because it lasts as long as the other animations here.
    // Without a wheel the node is hidden at once, without waiting for the fades.
    ScaleTo(spinner.Get(), 0, kShowSeconds, hidePanel);
  } else {
    hidePanel();
  }
}

// --- animation helpers ------------------------------------------------------------------------------------

TweenManager* SpinForWin::Tweens() const { return GetWorld().Find<TweenManager>(); }

// Like MoveY and ScaleTo, sets the end value at once when there is no tween manager, and runs
// `done` even when the element is missing. Chained steps therefore still happen, but `done` may
// run before the call returns.
void SpinForWin::Fade(UiGraphic* graphic, float alpha, float seconds, Done done) {
  TweenManager* tweens = Tweens();
  if (graphic && tweens) {
    TweenRef tween = FadeTo(*tweens, *graphic, alpha, seconds);
    if (done) tween.OnComplete(std::move(done));
    return;
  }
  if (graphic) graphic->color.a = alpha;
  if (done) done();
}

void SpinForWin::MoveY(RectTransform* rect, float y, float seconds, Done done) {
  TweenManager* tweens = Tweens();
  if (rect && tweens) {
    // The tween takes both axes, so the current x is given as its own target.
    TweenRef tween = AnchorPosTo(*tweens, *rect, {rect->anchoredPosition.x, y}, seconds);
    if (done) tween.OnComplete(std::move(done));
    return;
  }
  if (rect) rect->anchoredPosition.y = y;
  if (done) done();
}

void SpinForWin::ScaleTo(RectTransform* rect, float scale, float seconds, Ease ease, Done done) {
  TweenManager* tweens = Tweens();
  if (rect && tweens) {
    // The sf:: is needed: inside the class, the member ScaleTo hides the free function of that
    // name.
    TweenRef tween = sf::ScaleTo(*tweens, *rect, scale, seconds);
    tween.SetEase(ease);
    if (done) tween.OnComplete(std::move(done));
    return;
  }
  if (rect) rect->SetScale(scale);
  if (done) done();
}

void SpinForWin::ScaleTo(RectTransform* rect, float scale, float seconds, Done done) {
  TweenManager* tweens = Tweens();
  // The other overload sets an ease on every tween, so the manager's default has to be passed on
  // explicitly. Linear is a mere filler: without a manager no tween is made.
  ScaleTo(rect, scale, seconds, tweens ? tweens->DefaultEase() : Ease::Linear, std::move(done));
}

void SpinForWin::SetDiskAngle(float degrees) {
  // Kept even without a disk image, since SpinSteps takes the starting angle from here.
  diskAngle_ = degrees;
  if (spinForWinBg) spinForWinBg->SetRotation(degrees);
}

bool SpinForWin::VideoReady() const {
  // Without a provider in the world the answer is no, and MultiplyReward does nothing.
  auto* videos = GetWorld().Find<VideoReadiness>();
  return videos && videos->IsVideoReady();
}

}  // namespace sf
