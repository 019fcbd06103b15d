/*
 * Moves the ready banner, the lobby panel and the end-screen buttons around play, all through the
 * elements of ui_. StartReadySequence brings the banner on screen and ApplyMatchLayout later takes
 * it off again. The delayed steps capture this object, so it must still exist when they run.
 */
#include "game/screens/MatchHud.h"

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTweens.h"
#include "game/match/GameManager.h"
#include "game/screens/ScreenElements.h"
#include "game/screens/UIManager.h"

namespace sf {

namespace {
constexpr float kReadyAt = 0.5f;
constexpr float kGoAt = 1.5f;
constexpr float kPopScale = 1.5f;
constexpr float kPopHalf = 0.1f;
constexpr Vec2 kBannerOnScreen{0, 0};
constexpr Vec2 kBannerOffScreen{0, -1200};
constexpr Vec2 kButtonsOffScreen{0, -200};
}  // namespace

void MatchHud::StartReadySequence() {
  GameManager::Tutorial();
  SetShown(ui_.connectionPanelO, true);
  RectTransform* banner = ui_.readyGoRect.Get();
  PlaceAt(banner, kBannerOnScreen);
  // At scale 0 the banner stays invisible until the first pop, half a second later.
  ScaleNow(banner, 0);
  // Both delays count from this call, so "GO" follows one second after "READY?", whose pop has
  // ended by about 0.7 s.
  ui_.After(kReadyAt, [this] { PopBanner("READY?"); });
  ui_.After(kGoAt, [this] {
    // The players are found once the match goes: the lobby leaves the top of the arena to the match.
    SetShown(ui_.connectionPanelO, false);
    // The first pop left the banner at scale 1; without this reset "GO" would not grow from
    // nothing.
    ScaleNow(ui_.readyGoRect.Get(), 0);
    PopBanner("GO");
  });
}

void MatchHud::PopBanner(const std::string& text) {
  if (UiText* label = ui_.readyGoText.Get()) label->text = text;
  RectTransform* banner = ui_.readyGoRect.Get();
  TweenManager* tweens = ui_.Tweens();
  if (!banner || !tweens) return;
  // The second half starts only when the first completes, and the handle covers a banner destroyed
  // in between.
  Handle<RectTransform> rect(banner);
  ScaleTo(*tweens, *banner, kPopScale, kPopHalf).OnComplete([rect, tweens] {
    if (RectTransform* r = rect.Get()) ScaleTo(*tweens, *r, 1.0f, kPopHalf);
  });
}

void MatchHud::ApplyMatchLayout() {
  TweenManager* tweens = ui_.Tweens();
  if (!tweens) return;
  // These run while the game stands still after a revive (time scale 0).
  tweens->SetDefaultIgnoreTimeScale(true);
  if (RectTransform* banner = ui_.readyGoRect.Get()) {
    Handle<RectTransform> rect(banner);
    // The banner is moved away only once it has shrunk to 0, so the jump is not seen.
    ScaleTo(*tweens, *banner, 0.0f, kPopHalf).SetUpdate(true).OnComplete([rect] {
      PlaceAt(rect.Get(), kBannerOffScreen);
    });
  }
  for (RectTransform* button : {ui_.reviveRect.Get(), ui_.looseItRect.Get()})
    if (button) AnchorPosTo(*tweens, *button, kButtonsOffScreen, UIManager::animDur).SetUpdate(true);
  // The default belongs to the shared tween manager; left on, it would make later tweens elsewhere
  // ignore the time scale too.
  tweens->SetDefaultIgnoreTimeScale(false);
}

void MatchHud::ShowKills(int count) {
  if (UiText* text = ui_.killsText.Get()) text->text = std::to_string(count);
}

}  // namespace sf
