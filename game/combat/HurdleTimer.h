// HurdleTimer: the counter display above a hazard. It shows the hits left,
// turns to the warning colour with a small pulse for the last three, and
// pulses big once the hazard is armed, until it goes with its hazard.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/TweenRef.h"

namespace sf {

class HurdleTimer final : public Behaviour {
 public:
  Handle<Node> platformPoint;
  Handle<TextLabel> collisionCounterText;
  Handle<Node> collisionCounterRect;  ///< the label's node, pulsed by the small blink
  Color warningColor{1.0f, 0.23f, 0.19f, 1};
  bool blinking = false;
  bool bigBlinking = false;
  TweenRef blinker;

  int counter() const { return _counter; }
  /// Shows n and starts the pulse its value calls for.
  void SetCounter(int n);
  void StartBlink();
  void StopBlink();
  void StartBigBlink();

  void Update() override;

 private:
  void BlinkStep(bool up);
  void BigBlinkStep(bool up);
  int _counter = 0;
};

}  // namespace sf
