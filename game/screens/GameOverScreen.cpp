/*
 * Plays the loss sequence on elements owned by the UIManager. After a wait, Show collects the
 * facts, lets ChooseGameOverOffer pick one branch, and then brings in the killer line and the
 * panel whatever was picked. The branches queue timed steps through UIManager::After, and those
 * steps fetch their elements and the tween manager again when they run, because either may be gone
 * by then. The class itself keeps no state besides the reference to the UIManager.
 */
#include "game/screens/GameOverScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/storage/SettingsStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTweens.h"
#include "game/combat/Blinker.h"
#include "game/combat/PlayersSpawner.h"
#include "game/match/GameManager.h"
#include "game/match/K.h"
#include "game/match/SavedNumbers.h"
#include "game/screens/ScreenElements.h"
#include "game/screens/ScreenShape.h"
#include "game/screens/UIManager.h"

namespace sf {

namespace {
constexpr float kShowAfter = 1.5f;
constexpr float kLoseItAfterSkip = 1;
// The revive's "loose it" button comes later than the skip's, at half of the revive's 5 seconds.
constexpr float kLoseItAfterRevive = 2.5f;
constexpr float kReviveSeconds = 5;
constexpr float kPanelAwayY = 1500;  // off the top
constexpr Vec2 kRetryAlone{0, -350};
constexpr Vec2 kRankAlone{0, 0};
constexpr Vec2 kRankOverStreak{0, 61};

float Pick(bool narrow, float narrowValue, float wideValue) { return narrow ? narrowValue : wideValue; }
}  // namespace

void GameOverScreen::Begin() {
  ui_.After(kShowAfter, [this] { Show(); });
}

void GameOverScreen::Show() {
  ui_.ShowLevelXPBar(true);
  ui_.QuietKillFeed(true);  // the band slides in now
  World& world = ui_.GetWorld();
  GameOverFacts facts;
  facts.videoReady = ui_.IsVideoReady();
  facts.loseStreak = ReadSaved(Prefs(world), K::Prefs::LoseStreak);
  facts.reviveUsed = ui_.reviveUsed;
  facts.addCoins = ui_.addCoins;
  bool narrow = ScreenShape::IsNarrow(world);
  switch (ChooseGameOverOffer(facts)) {
    case GameOverOffer::SkipLevel:
      OfferSkip(narrow);
      break;
    case GameOverOffer::None:
      ShowRetryOnly();
      break;
    case GameOverOffer::Revive:
      OfferRevive(narrow);
      break;
  }
  SetShown(ui_.killedByText, true);
  SlideIn(Pick(narrow, kPanelNarrowY, kPanelWideY));
}

// The skip button slides in at once and the way to decline follows a second later. Without a tween
// manager neither step is set up.
void GameOverScreen::OfferSkip(bool narrow) {
  TweenManager* tweens = ui_.Tweens();
  if (!tweens) return;
  if (RectTransform* skip = ui_.skipLevelRect.Get())
    AnchorPosTo(*tweens, *skip, {0, Pick(narrow, kOfferNarrowY, kOfferWideY)}, UIManager::animDur);
  ui_.After(kLoseItAfterSkip, [this, narrow] {
    RectTransform* loseIt = ui_.looseItRect.Get();
    if (TweenManager* t = ui_.Tweens(); t && loseIt)
      AnchorPosTo(*t, *loseIt, {0, Pick(narrow, kLoseItNarrowY, kLoseItWideY)}, UIManager::animDur);
  });
}

void GameOverScreen::ShowRetryOnly() {
  SetShown(ui_.gameOverWinStreakText, false);
  if (RectTransform* retry = ui_.retryRect.Get()) {
    Node* parent = retry->GetNode().Parent();
    // Moves the retry button two levels up while keeping its place, so it no longer follows its
    // old parent. Its x is then zeroed before the tween, which leaves a purely vertical slide to
    // (0, -350).
    if (Node* grandparent = parent ? parent->Parent() : nullptr) MoveUnderKeepingPlace(*retry, *grandparent);
    retry->anchoredPosition.x = 0;
    if (TweenManager* tweens = ui_.Tweens()) AnchorPosTo(*tweens, *retry, kRetryAlone, UIManager::animDur);
  }
  PlaceAt(ui_.rankGOText ? ui_.rankGOText->GetNode().GetBehaviour<RectTransform>() : nullptr, kRankAlone);
}

// Three clocks start together here: the ring draining, the decline button at 2.5 s and the removal
// of the revive button at 5 s.
void GameOverScreen::OfferRevive(bool narrow) {
  if (RectTransform* x3 = ui_.earnRewardRect.Get())
    if (Blinker* pulse = x3->GetNode().GetBehaviour<Blinker>()) pulse->SetEnabled(false);
  TweenManager* tweens = ui_.Tweens();
  if (UiImage* ring = ui_.reviveTimerSlider.Get()) {
    ring->fillAmount = 1;
    // The drain is linear and uses the same kReviveSeconds as the removal below, so the ring is
    // empty just as the button starts to shrink. Change both together.
    if (tweens) FillTo(*tweens, *ring, 0, kReviveSeconds).SetEase(Ease::Linear);
  }
  ui_.After(kLoseItAfterRevive, [this, narrow] {
    // A revive taken within the first 2.5 s has moved the game out of Over, and the decline button
    // must not slide into a running match.
    if (GameManager::GetGameState() != GameState::Over) return;
    RectTransform* loseIt = ui_.looseItRect.Get();
    if (TweenManager* t = ui_.Tweens(); t && loseIt)
      AnchorPosTo(*t, *loseIt, {0, Pick(narrow, kLoseItNarrowY, kLoseItWideY)}, UIManager::animDur);
  });
  ui_.After(kReviveSeconds, [this] {
    RectTransform* revive = ui_.reviveRect.Get();
    TweenManager* t = ui_.Tweens();
    if (!revive) return;
    // With no tween manager there is no animation whose completion could remove the button, so it
    // is destroyed directly.
    if (!t) {
      ui_.GetWorld().Destroy(&revive->GetNode());
      return;
    }
    // The node can be destroyed during the shrink, so the completion holds a handle and checks it
    // instead of keeping a raw pointer.
    Handle<Node> button(&revive->GetNode());
    World* world = &ui_.GetWorld();
    ScaleTo(*t, *revive, 0.0f, UIManager::animDur).OnComplete([button, world] {
      if (Node* n = button.Get()) world->Destroy(n);
    });
  });
  // The revive button slides in only if the dead do not outnumber the players: 10 players and 10
  // dead still pass, 10 and 11 do not. The timers above run either way.
  if (tweens && PlayersSpawner::GetNumPlayers() >= PlayersSpawner::GetDeadPlayers())
    if (RectTransform* revive = ui_.reviveRect.Get())
      AnchorPosTo(*tweens, *revive, {0, Pick(narrow, kOfferNarrowY, kOfferWideY)}, UIManager::animDur);
  ShowEndedStreak();
}

// The rank line makes room for the streak line: a cached streak of 3 writes "WIN STREAK: 3" and
// puts the rank at y 61, while 0 hides the line and puts the rank at y 0.
void GameOverScreen::ShowEndedStreak() {
  int streak = GameManager::CachedWinStreak();
  Log::Debugf("cached win streak: {}", streak);
  RectTransform* rank = ui_.rankGOText ? ui_.rankGOText->GetNode().GetBehaviour<RectTransform>() : nullptr;
  if (streak > 0) {
    SetShown(ui_.gameOverWinStreakText, true);
    if (UiText* line = ui_.gameOverWinStreakText.Get()) line->text = "WIN STREAK: " + std::to_string(streak);
    PlaceAt(rank, kRankOverStreak);
  } else {
    SetShown(ui_.gameOverWinStreakText, false);
    PlaceAt(rank, kRankAlone);
  }
}

void GameOverScreen::SlideIn(float y) {
  RectTransform* panel = ui_.goRewardRect.Get();
  TweenManager* tweens = ui_.Tweens();
  // The panel keeps its current x, so only its height is animated; SendPanelAway does the same on
  // the way out.
  if (panel && tweens) AnchorPosTo(*tweens, *panel, {panel->anchoredPosition.x, y}, UIManager::animDur);
}

void GameOverScreen::SendPanelAway() {
  RectTransform* panel = ui_.goRewardRect.Get();
  TweenManager* tweens = ui_.Tweens();
  if (panel && tweens)
    AnchorPosTo(*tweens, *panel, {panel->anchoredPosition.x, kPanelAwayY}, UIManager::animDur);
}

}  // namespace sf
