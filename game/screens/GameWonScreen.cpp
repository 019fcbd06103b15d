/*
 * Plays the win sequence on the UIManager's elements and handles the x3 reward. Begin hides retry
 * and schedules Show, which slides the panel in, chooses between the x3 offer and a lone retry
 * button, and starts the streak banner and the LightStars routine. TripleReward answers the x3
 * button later and hands a watched video to RewardWatched. The reward itself lives in
 * UIManager::addCoins, which both the button's label and the payout read.
 */
#include "game/screens/GameWonScreen.h"

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTweens.h"
#include "game/match/GameManager.h"
#include "game/match/K.h"
#include "game/match/MatchLinks.h"
#include "game/screens/ScreenElements.h"
#include "game/screens/ScreenLinks.h"
#include "game/screens/ScreenShape.h"
#include "game/screens/UIManager.h"

namespace sf {

namespace {
constexpr float kShowAfter = 2;
constexpr Vec2 kTripleAt{0, -293};
constexpr float kRetryJoinsAfter = 4;
constexpr float kTripleAsideX = -200;
constexpr float kJoinSeconds = 0.5f;
constexpr float kStreakDelayOnWideScreens = 1;
constexpr float kFirstStarAfter = 0.5f;
constexpr float kStarPopScale = 1.5f;
constexpr float kStarPopHalf = 0.25f;
// Equals the two halves of a star's pop, 0.25 s up and 0.25 s back, so one star settles about when
// the next begins.
constexpr float kStarInterval = 0.5f;
}  // namespace

void GameWonScreen::Begin() {
  // RETRY waits for the screen itself: the row slides up with the win, but whether RETRY stands
  // alone or joins after the x3 offer is only known when the reward is counted.
  SetShown(ui_.retryRect, false);
  ui_.After(kShowAfter, [this] { Show(); });
}

void GameWonScreen::Show() {
  ui_.ShowLevelXPBar(false);
  ui_.QuietKillFeed(true);  // the band slides in now
  World& world = ui_.GetWorld();
  TweenManager* tweens = ui_.Tweens();
  if (RectTransform* panel = ui_.gwRewardRect.Get(); panel && tweens) {
    float y = ScreenShape::IsNarrow(world) ? kPanelNarrowY : kPanelWideY;
    AnchorPosTo(*tweens, *panel, {panel->anchoredPosition.x, y}, UIManager::animDur);
  }
  RectTransform* retry = ui_.retryRect.Get();
  if (ui_.addCoins > 0 && ui_.IsVideoReady()) {
    if (UiText* amount = ui_.earnRewardText.Get())
      amount->text = "<sprite=0> " + std::to_string(2 * ui_.addCoins);
    SetShown(ui_.earnRewardRect, true);
    PlaceAt(ui_.earnRewardRect.Get(), kTripleAt);
    SetShown(retry, false);
    // Retry starts at scale 0 so that the step 4 s later can grow it to 1 while the x3 button
    // moves aside to x -200.
    ScaleNow(retry, 0);
    ui_.After(kRetryJoinsAfter, [this] {
      TweenManager* t = ui_.Tweens();
      if (!t) return;
      if (RectTransform* x3 = ui_.earnRewardRect.Get())
        AnchorPosTo(*t, *x3, {kTripleAsideX, x3->anchoredPosition.y}, kJoinSeconds);
      if (RectTransform* r = ui_.retryRect.Get()) {
        SetShown(r, true);
        ScaleTo(*t, *r, 1.0f, kJoinSeconds);
      }
    });
  } else {
    // Position and scale are both reset here, so retry stands centred at full size however it was
    // left before.
    PlaceAtX(retry, 0);
    ScaleNow(retry, 1);
    SetShown(retry, true);
    SetShown(ui_.earnRewardRect, false);
  }
  // On wider screens the banner waits a second. The callback is tested again when the wait is
  // over, since it may have been cleared in between.
  if (ScreenShape::IsWiderThanNarrowLimit(world)) {
    ui_.After(kStreakDelayOnWideScreens, [this] {
      if (ui_.animateWinStreak) ui_.animateWinStreak();
    });
  } else if (ui_.animateWinStreak) {
    ui_.animateWinStreak();
  }
  ui_.StartRoutine(LightStars());
}

// Runs as a routine on game time: three stars light at 0.5, 1.0 and 1.5 s after Show. The loop
// stops at the smaller of the earned stars and the image slots, and an empty slot still takes its
// 0.5 s.
Routine GameWonScreen::LightStars() {
  co_await WaitSeconds{kFirstStarAfter};
  for (int i = 0; i < ui_.earnedStars && i < static_cast<int>(ui_.starImages.size()); ++i) {
    if (UiImage* slot = ui_.starImages[static_cast<size_t>(i)].Get()) {
      slot->sprite = ui_.star;
      auto* rect = slot->GetNode().GetBehaviour<RectTransform>();
      if (TweenManager* tweens = ui_.Tweens(); rect && tweens) {
        // The second half of the pop starts from a completion callback, by which time the star's
        // rect may be gone; the handle turns that case into no tween.
        Handle<RectTransform> grown(rect);
        ScaleTo(*tweens, *rect, kStarPopScale, kStarPopHalf)
            .SetEase(Ease::OutExpo)
            .OnComplete([grown, tweens] {
              if (RectTransform* r = grown.Get())
                ScaleTo(*tweens, *r, 1.0f, kStarPopHalf).SetEase(Ease::InExpo);
            });
      }
    }
    co_await WaitSeconds{kStarInterval};
  }
}

// The x3 button is hidden before the video is requested, so the same offer cannot be tapped twice.
// Retry slides back to the middle without waiting for the result, and a video not watched to the
// end changes nothing more.
void GameWonScreen::TripleReward() {
  SetShown(ui_.earnRewardRect, false);
  if (GameManager::GetGameState() == GameState::Won) {
    RectTransform* retry = ui_.retryRect.Get();
    if (TweenManager* tweens = ui_.Tweens(); retry && tweens)
      AnchorPosTo(*tweens, *retry, {0, retry->anchoredPosition.y}, UIManager::animDur);
  }
  auto* videos = ui_.GetWorld().Find<RewardedVideos>();
  if (!videos) return;
  // The callback uses ui_ through this screen, so it first checks that the UIManager still exists;
  // the scene may have changed during the video.
  Handle<UIManager> alive(&ui_);
  videos->ShowVideo([this, alive](bool watched) {
    if (alive && watched) RewardWatched();
  });
}

void GameWonScreen::RewardWatched() {
  World& world = ui_.GetWorld();
  // The credit has to come before the tripling. With 50 coins it pays 100 and addCoins then
  // becomes 150 for the reward lines; in the other order it would pay 300.
  if (auto* rewards = world.Find<MatchRewards>()) rewards->CreditCoins(2 * ui_.addCoins);
  ui_.addCoins *= 3;
  ui_.ShowRewardLines();
  LogEvent(world, K::Analytics::Success_finishLevel_RV);
}

}  // namespace sf
