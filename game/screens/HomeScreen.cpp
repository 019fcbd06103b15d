/*
 * Drives the home screen's parts of the UIManager: name and level, the resting places of the
 * match-end elements, the one-time arrow hint and the purchase buttons. It keeps no state of its
 * own; the saved settings hold the name and whether the hint was shown, and the elements hold the
 * rest. ShowPurchaseButtons and HidePurchaseButtons form a pair, as the first locks the play
 * button and the second unlocks it.
 */
#include "game/screens/HomeScreen.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFormat.h"
#include "engine/ui/UiText.h"
#include "game/combat/Blinker.h"
#include "game/combat/PlayersSpawner.h"
#include "game/match/K.h"
#include "game/match/MatchLinks.h"
#include "game/match/SavedNumbers.h"
#include "game/screens/ScreenElements.h"
#include "game/screens/UIManager.h"

namespace sf {

namespace {
constexpr Vec2 kButtonsOffScreen{0, -200};  // below the bottom edge
constexpr Vec2 kPanelOffScreen{0, 2000};    // above the top edge
constexpr Vec2 kBannerOffScreen{0, -1200};  // below the bottom edge
constexpr const char* kVideoBadge = "Ad";

// The badge is found by its node name, so renaming that child in the scene makes the badge calls
// do nothing.
Node* VideoBadge(Node* coinButton) { return coinButton ? coinButton->Find(kVideoBadge) : nullptr; }
}  // namespace

void HomeScreen::ShowNameAndLevel() {
  SettingsStore& prefs = Prefs(ui_.GetWorld());
  // The field filters what it is given (printable characters up to its limit),
  // so a damaged saved name shows cut down, with a warning, and stays saved as it was.
  if (InputField* field = ui_.nameText.Get()) field->SetTextWithoutNotify(ReadSaved(prefs, K::Prefs::Name));
  if (UiText* level = ui_.levelText.Get())
    level->text = "LEVEL " + std::to_string(PlayersSpawner::GetMissionId());
}

// Puts the offer buttons, the reward panel and the banner outside the screen. The game-over tweens
// start from wherever these elements stand, so this placement is what makes them slide in from an
// edge.
void HomeScreen::ApplyIdleLayout() {
  if (!UIManager::Instance()) return;
  SetShown(ui_.buySpinnerCoinO, false);
  SetShown(ui_.buySpinnerAdO, false);
  PlaceAt(ui_.reviveRect.Get(), kButtonsOffScreen);
  PlaceAt(ui_.skipLevelRect.Get(), kButtonsOffScreen);
  PlaceAt(ui_.looseItRect.Get(), kButtonsOffScreen);
  PlaceAt(ui_.goRewardRect.Get(), kPanelOffScreen);
  PlaceAt(ui_.readyGoRect.Get(), kBannerOffScreen);
}

void HomeScreen::HideArrows() {
  SetShown(ui_.arrowLeftRect, false);
  SetShown(ui_.arrowRightRect, false);
}

void HomeScreen::StartArrowHint() {
  SettingsStore& prefs = Prefs(ui_.GetWorld());
  // The flag is saved as soon as the hint starts, not when it is dismissed, so closing the game
  // halfway through still counts as shown.
  if (ReadSaved(prefs, K::Prefs::TapToChangeShown) == 1) return;
  prefs.SetInt(K::Prefs::TapToChangeShown, 1);
  SetShown(ui_.changeSpinnerText, true);
  RectTransform* arrow = ui_.arrowRightRect.Get();
  ScaleNow(arrow, 1);
  if (arrow) StartPulse(arrow->GetNode().GetBehaviour<Blinker>());
}

void HomeScreen::StopArrowHint() {
  SetShown(ui_.changeSpinnerText, false);
  RectTransform* arrow = ui_.arrowRightRect.Get();
  // The pulse may have left the arrow at some in-between size, so its scale goes back to 1.
  ScaleNow(arrow, 1);
  if (Blinker* blinker = arrow ? arrow->GetNode().GetBehaviour<Blinker>() : nullptr) {
    StopPulse(blinker);
    blinker->SetEnabled(false);
  }
}

// At most one button is set pulsing. blinkCoins decides first and picks the coin button even when
// a video is ready; without it the video button pulses if a video is ready, and otherwise both
// stop.
void HomeScreen::ShowPurchaseButtons(int price, int coins, bool blinkCoins) {
  if (Button* play = ui_.playButton.Get()) play->interactable = false;
  Node* coinButton = ui_.buySpinnerCoinO.Get();
  SetShown(coinButton, true);
  if (UiText* label = ui_.buySpinnerCoinText.Get())
    label->text = price == 0 ? std::string("<sprite=0> FREE") : "<sprite=0> " + FormatN0(price);
  SetShown(ui_.buySpinnerAdO, true);
  // Hidden on each call, so a badge left from the previous spinner does not carry over; the
  // affordable case below may show it again.
  SetShown(VideoBadge(coinButton), false);

  Button* tryButton = ui_.buySpinnerAdO ? ui_.buySpinnerAdO->GetBehaviour<Button>() : nullptr;
  bool videoReady = ui_.IsVideoReady();
  if (tryButton) tryButton->interactable = videoReady;
  if (videoReady && !blinkCoins) {
    StartPulse(ui_.buySpinnerAdBlink.Get());
    StopPulse(ui_.buySpinnerCoinBlink.Get());
    return;
  }
  StopPulse(ui_.buySpinnerAdBlink.Get());
  if (!blinkCoins) {
    StopPulse(ui_.buySpinnerCoinBlink.Get());
    return;
  }
  // Affordable: with a video's top-up when the wallet alone is short.
  if (coins < price) SetShown(VideoBadge(coinButton), true);
  StartPulse(ui_.buySpinnerCoinBlink.Get());
}

void HomeScreen::HidePurchaseButtons() {
  if (Button* play = ui_.playButton.Get()) play->interactable = true;
  SetShown(ui_.buySpinnerCoinO, false);
  SetShown(ui_.buySpinnerAdO, false);
  StopPulse(ui_.buySpinnerCoinBlink.Get());
}

// The event is logged even when there is no name field. What gets saved is the field's own text,
// so the stored name has already passed its filter.
void HomeScreen::SaveName() {
  World& world = ui_.GetWorld();
  LogEvent(world, K::Analytics::name_change);
  InputField* field = ui_.nameText.Get();
  if (!field) return;
  Prefs(world).SetString(K::Prefs::Name, field->Text());
}

void HomeScreen::FollowVideoReadiness(bool videoReady) {
  if (Button* freeCoins = ui_.addCoinByAdButton.Get()) freeCoins->interactable = videoReady;
}

}  // namespace sf
