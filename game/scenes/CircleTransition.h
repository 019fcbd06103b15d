// CircleTransition: the first panel as a disc (the "Circle" sprite). On
// entry it starts as a circle that covers the whole screen, shrinks to the
// entry size, then leaves across the screen edge named by the circle slide;
// a Static circle shrinks to nothing in the centre and does not move. On
// exit it arrives from beyond the edge at the exit size, then grows to cover
// the whole screen; a Static circle waits at nothing in the centre for the
// arrival time, then grows. The animation ends with its second tween.
#pragma once

#include "engine/core/Math.h"
#include "game/scenes/TransitionAnimation.h"

namespace sf {

class CircleTransition final : public TransitionAnimation {
 public:
  void Reveal(TransitionStage& stage, const TransitionSide& side, UiImage& back, Done done) const override;
  void Cover(TransitionStage& stage, const TransitionSide& side, UiImage& back, Done done) const override;

  /// Where an entry circle of `diameter` leaves to (an exit circle comes from the opposite point):
  /// just beyond the screen edge in the slide's direction, or the centre when Static.
  static Vec2 DeparturePoint(CircleSlide slide, float diameter, Vec2 screen);
};

}  // namespace sf
