/*
 * Animates a scene change with a circle image, as two tweens that Play runs in sequence. Reveal
 * starts from the covering circle, resizes it to the side's circle size and slides it off the
 * screen; Cover does the reverse, sliding a circle in and then resizing it until it covers. Both
 * take the off-screen position from DeparturePoint.
 */
#include "game/scenes/CircleTransition.h"

#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"

namespace sf {

namespace {

/// The circle's two tweens one after the other, as one sequence tied to the panel's life.
void Play(TransitionStage& stage, UiImage& panel, TweenRef first, TweenRef second,
          TransitionAnimation::Done done) {
  // The link captures a handle and not the reference, so it can still be asked about the node once
  // the panel is gone.
  Handle<Node> node(&panel.GetNode());
  SequenceRef sequence = stage.tweens.Sequence();
  sequence.Append(first).Append(second);
  sequence.SetUpdate(false)
      .SetTarget(&panel.GetNode())
      .SetLink([node] { return static_cast<bool>(node); })
      .OnComplete(std::move(done));
}

}  // namespace

// Half the screen plus half the diameter, measured from the centre, puts the circle just outside:
// a diameter of 200 on a width of 1000 gives 600, so its near edge lies at 500, the screen's edge.
Vec2 CircleTransition::DeparturePoint(CircleSlide slide, float diameter, Vec2 screen) {
  switch (slide) {
    case CircleSlide::Static:
      return {0, 0};
    case CircleSlide::LeftToRight:
      return {(diameter + screen.x) / 2, 0};
    case CircleSlide::RightToLeft:
      return {-(diameter + screen.x) / 2, 0};
    case CircleSlide::DownToUp:
      return {0, (diameter + screen.y) / 2};
    case CircleSlide::UpToDown:
      return {0, -(diameter + screen.y) / 2};
  }
  return {0, 0};
}

void CircleTransition::Reveal(TransitionStage& stage, const TransitionSide& side, UiImage& back,
                              Done done) const {
  // A static circle shrinks to nothing in place, so the slide after it gets no distance and no
  // time.
  bool still = side.circleSlide == CircleSlide::Static;
  float size = still ? 0 : side.circleSize;
  float travel = still ? 0 : side.circleDuration;
  TransitionPanels::MakeCircle(back, stage.circleSprite, stage.circleSize, {0, 0});
  RectTransform& rect = TransitionPanels::RectOf(back);
  Play(stage, back,
       TransitionStage::InGameTime(SizeDeltaTo(stage.tweens, rect, {size, size}, side.duration), side.ease),
       TransitionStage::InGameTime(
           AnchorPosTo(stage.tweens, rect, DeparturePoint(side.circleSlide, size, stage.screen), travel),
           side.circleEase),
       std::move(done));
}

void CircleTransition::Cover(TransitionStage& stage, const TransitionSide& side, UiImage& back,
                             Done done) const {
  float size = side.circleSlide == CircleSlide::Static ? 0 : side.circleSize;
  // Negating the departure point makes the circle enter from the opposite side and keep its
  // direction: LeftToRight leaves at +600, so here it starts at -600 and moves right to the
  // centre.
  Vec2 origin = DeparturePoint(side.circleSlide, size, stage.screen) * -1.0f;
  TransitionPanels::MakeCircle(back, stage.circleSprite, size, origin);
  RectTransform& rect = TransitionPanels::RectOf(back);
  float cover = stage.circleSize;
  Play(stage, back,
       TransitionStage::InGameTime(AnchorPosTo(stage.tweens, rect, {0, 0}, side.circleDuration),
                                   side.circleEase),
       TransitionStage::InGameTime(SizeDeltaTo(stage.tweens, rect, {cover, cover}, side.duration), side.ease),
       std::move(done));
}

}  // namespace sf
