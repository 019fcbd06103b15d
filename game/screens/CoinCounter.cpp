#include "game/screens/CoinCounter.h"

#include <cmath>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFormat.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTweens.h"
#include "game/screens/ScreenElements.h"
#include "game/screens/UIManager.h"

namespace sf {

namespace {
constexpr float kStepSeconds = 0.05f;
constexpr float kCountSeconds = 1;
constexpr float kBadgeHold = 1;
}  // namespace

void CoinCounter::Show(int coins) {
  if (UiText* text = ui_.coinsText.Get()) text->text = "<sprite=0> " + FormatN0(coins);
}

void CoinCounter::Add(int previousCoins, int coins) {
  PopBadge();
  if (UiText* badge = ui_.addCoinsText.Get()) badge->text = "+ <sprite=0> " + std::to_string(coins);
  ui_.StartRoutine(CountUp(previousCoins, coins, kCountSeconds));
}

void CoinCounter::PopBadge() {
  RectTransform* badge = ui_.addCoinsRectT.Get();
  TweenManager* tweens = ui_.Tweens();
  if (!badge) return;
  ScaleNow(badge, 0);
  SetShown(badge, true);
  if (!tweens) return;
  Handle<RectTransform> rect(badge);
  Handle<UIManager> alive(&ui_);
  ScaleTo(*tweens, *badge, 1.0f, UIManager::animDur).OnComplete([this, rect, alive, tweens] {
    if (!alive) return;
    ui_.After(kBadgeHold, [rect, tweens] {
      RectTransform* r = rect.Get();
      if (!r) return;
      ScaleTo(*tweens, *r, 0.0f, UIManager::animDur).OnComplete([rect] { SetShown(rect, false); });
    });
  });
}

Routine CoinCounter::CountUp(int originalValue, int additionalValue, float duration) {
  int steps = static_cast<int>(std::lround(duration / kStepSeconds));
  int increment = steps > 0 ? additionalValue / steps : 0;
  for (int k = 1; k <= steps; ++k) {
    Show(originalValue + k * increment);
    co_await WaitSeconds{kStepSeconds};
  }
  Show(originalValue + additionalValue);
}

}  // namespace sf
