/*
 * Shows a count and pulses the display by chaining tweens. SetCounter chooses the pulse from the
 * value; each step scales up or down and, on completion, starts the opposite step through a handle
 * that guards against a destroyed display. The small pulse scales only the label's node, the big
 * one the whole display.
 */
#include "game/combat/HurdleTimer.h"

#include "engine/core/World.h"
#include "engine/tween/NodeTweens.h"

namespace sf {

namespace {
constexpr float kStep = 0.2f;
constexpr float kSmallUp = 0.14f, kSmallDown = 0.1f;
constexpr float kBigUp = 1.3f, kBigDown = 1.0f;
}  // namespace

void HurdleTimer::Update() {
  if (Node* p = platformPoint.Get()) GetNode().SetPosition(p->Position());
}

void HurdleTimer::SetCounter(int n) {
  _counter = n;
  if (auto* label = collisionCounterText.Get()) label->text = std::to_string(n);
  // Counting down, 3 starts the small pulse, 2 and 1 find blinking already set and leave it
  // running, and 0 replaces it with the big one.
  if (n >= 1 && n <= 3) {
    if (auto* label = collisionCounterText.Get()) label->color = warningColor;
    if (!blinking) StartBlink();
  }
  if (n <= 0 && !bigBlinking) {
    StopBlink();
    StartBigBlink();
  }
}

void HurdleTimer::StartBlink() {
  blinking = true;
  BlinkStep(true);
}

void HurdleTimer::BlinkStep(bool up) {
  Node* rect = collisionCounterRect.Get();
  auto* tweens = GetWorld().Find<TweenManager>();
  // Clearing blinking ends the chain, because the next step returns here without starting a tween.
  if (!rect || !tweens || !blinking) return;
  Handle<HurdleTimer> self(this);
  blinker = ScaleTo(*tweens, *rect, up ? kSmallUp : kSmallDown, kStep).OnComplete([self, up] {
    if (auto* t = self.Get()) t->BlinkStep(!up);
  });
}

void HurdleTimer::StopBlink() {
  blinking = false;
  blinker.Kill();
}

void HurdleTimer::StartBigBlink() {
  bigBlinking = true;
  // The small pulse may have been cut off anywhere between 0.1 and 0.14, so the label is put back
  // to its resting size first.
  if (Node* rect = collisionCounterRect.Get()) rect->SetLocalScale(Vec3{kSmallDown, kSmallDown, kSmallDown});
  BigBlinkStep(true);
}

// This chain has no stop flag; it repeats until the display is destroyed.
void HurdleTimer::BigBlinkStep(bool up) {
  auto* tweens = GetWorld().Find<TweenManager>();
  if (!tweens) return;
  Handle<HurdleTimer> self(this);
  ScaleTo(*tweens, GetNode(), up ? kBigUp : kBigDown, kStep).OnComplete([self, up] {
    if (auto* t = self.Get()) t->BigBlinkStep(!up);
  });
}

}  // namespace sf
