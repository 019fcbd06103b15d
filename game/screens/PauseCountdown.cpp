#include "game/screens/PauseCountdown.h"

#include <string>

#include "engine/core/Handle.h"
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
  TweenManager* tweens = ui_.Tweens();
  if (tweens) tweens->SetDefaultIgnoreTimeScale(true);
  ShowDigit(kFirstDigit);
  RectTransform* rect = ui_.timerRect.Get();
  if (!rect || !tweens) return;
  // The three steps are one timeline: a step that ends inside a frame hands the rest of the frame
  // to the next, so each digit keeps to its second and the countdown ends with the 3 s wait
  // before play resumes, at any frame rate.
  Handle<UIManager> alive(&ui_);
  SequenceRef steps = tweens->Sequence();
  for (int digit = kFirstDigit; digit >= 0; --digit) {
    steps.AppendCallback([this, digit, alive] {
      if (alive) ShowDigit(digit);
    });
    steps.Append(ScaleTo(*tweens, *rect, 1.0f, kStepSeconds));
  }
  steps.SetUpdate(true).OnComplete([this, alive] {
    if (!alive) return;
    SetShown(ui_.timerRect, false);
    if (TweenManager* manager = ui_.Tweens()) manager->SetDefaultIgnoreTimeScale(false);
  });
  ui_.timerTween = steps;
}

void PauseCountdown::ShowDigit(int digit) {
  ScaleNow(ui_.timerRect.Get(), 0);
  if (UiText* text = ui_.timerText.Get()) text->text = std::to_string(digit);
}

}  // namespace sf
