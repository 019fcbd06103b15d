/*
 * Runs as a chain of tweens: Show starts the first Step, and each tween's completion starts the
 * next with a digit one lower. The running tween is kept in ui_.timerTween, which lets a new Show
 * cut the old chain.
 */
#include "game/screens/PauseCountdown.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTweens.h"
#include "game/screens/ScreenElements.h"
#include "game/screens/UIManager.h"

namespace sf {

namespace {
constexpr int kFirstDigit = 2;
constexpr float kStepSeconds = 1;
}  // namespace

void PauseCountdown::Show() {
  // Killed without completing: the steps of the countdown being replaced never run.
  if (ui_.timerTween.IsActive()) ui_.timerTween.Kill();
  SetShown(ui_.timerRect, true);
  if (TweenManager* tweens = ui_.Tweens()) tweens->SetDefaultIgnoreTimeScale(true);
  Step(kFirstDigit);
}

void PauseCountdown::Step(int digit) {
  RectTransform* rect = ui_.timerRect.Get();
  ScaleNow(rect, 0);
  if (UiText* text = ui_.timerText.Get()) text->text = std::to_string(digit);
  TweenManager* tweens = ui_.Tweens();
  if (!rect || !tweens) return;
  ui_.timerTween = ScaleTo(*tweens, *rect, 1.0f, kStepSeconds)
                       .SetUpdate(true)
                       .OnComplete([this, digit, alive = Handle<UIManager>(&ui_)] {
                         // Tested before anything else: past this point the callback uses this and
                         // ui_, which must not be touched once the manager is gone.
                         if (!alive) return;
                         // Digit 0 also gets its full second: 2 and 1 lead to another step, while
                         // the completion of 0 hides the countdown.
                         if (digit > 0) {
                           Step(digit - 1);
                           return;
                         }
                         SetShown(ui_.timerRect, false);
                         if (TweenManager* manager = ui_.Tweens()) manager->SetDefaultIgnoreTimeScale(false);
                       });
}

}  // namespace sf
