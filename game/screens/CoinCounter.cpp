/*
 * Keeps the wallet's balance apart from the number on screen, so that an animation can lag behind
 * it. Show and Add set balance_ at once; Add then pops the badge and starts CountUp, which reads
 * balance_ again at each step and so follows changes made while it runs.
 */
#include "game/screens/CoinCounter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFormat.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTweens.h"
#include "game/screens/Metronome.h"
#include "game/screens/ScreenElements.h"
#include "game/screens/UIManager.h"

namespace sf {

namespace {
// One second in steps of 0.05 gives the 20 steps of a count.
constexpr float kStepSeconds = 0.05f;
constexpr float kCountSeconds = 1;
constexpr float kBadgeHold = 1;
}  // namespace

void CoinCounter::Show(int coins) {
  balance_ = coins;
  Write(coins);
}

void CoinCounter::Write(int coins) {
  if (UiText* text = ui_.coinsText.Get()) text->text = "<sprite=0> " + FormatN0(coins);
}

void CoinCounter::Add(int previousCoins, int coins) {
  // The wallet holds previousCoins + coins from now on, kept between 0 and the largest int.
  balance_ = std::clamp<int64_t>(int64_t{previousCoins} + coins, 0, std::numeric_limits<int>::max());
  // balance_ is already set by now, which CountUp needs because it caps its steps with it.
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
  // The callbacks run later, when the badge or the UI may be gone, so they go through handles;
  // `this` is used only after `alive` has been tested.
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
  // Rounded, as the float quotient may fall just short of 20. A duration of 0 gives no steps, and
  // the balance is written at once.
  int64_t steps = std::lround(duration / kStepSeconds);
  // Whole division drops the remainder: 50 coins rise by 2 a step to +40, and the final write
  // supplies the last 10. Fewer than 20 coins give 0, so the number moves only at the end.
  int increment = steps > 0 ? additionalValue / static_cast<int>(steps) : 0;
  // Step k shows kStepSeconds x (k - 1) after the start; a frame that passes several shows the last.
  Metronome beat(ui_.GetWorld().GetClock(), kStepSeconds);
  for (int64_t k = 1; k <= steps; k = beat.Beat() + 1) {
    int64_t step = int64_t{originalValue} + k * increment;
    // Counting from 100 by 2, step 10 would show 120; if a purchase has left 110, it shows 110.
    // The cap also keeps the number from exceeding an int.
    Write(static_cast<int>(std::min(step, balance_)));
    co_await beat.Until(k);
  }
  Write(static_cast<int>(balance_));
}

}  // namespace sf
