/*
 * Slides panels by resizing them against a pinned edge: Reveal shrinks them from the full screen
 * to the pose's collapsed size, and Cover grows them the other way. In a double slide both panels
 * share one pose and duration, and only the delayed tween carries `done`.
 */
#include "game/scenes/SlideTransition.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "game/scenes/SlideGeometry.h"

namespace sf {

namespace {

/// Pins the panel as `pose` says at `from` and sizes it to `to` after `delay` seconds.
TweenRef Resize(TransitionStage& stage, const TransitionSide& side, UiImage& panel, const SlidePose& pose,
                Vec2 from, Vec2 to, float delay) {
  // Placed now rather than after the delay, so a waiting panel already stands at its starting
  // size. With the pivot on an edge only the far side moves: pinned right on a screen 1000 wide,
  // the pivot sits at x = 500 and the left side travels from -500 to 500.
  TransitionPanels::Place(panel, pose.pivot, pose.position, from);
  RectTransform& rect = TransitionPanels::RectOf(panel);
  return TransitionStage::InGameTime(SizeDeltaTo(stage.tweens, rect, to, side.duration), side.ease)
      .SetDelay(delay);
}

}  // namespace

void SlideTransition::Reveal(TransitionStage& stage, const TransitionSide& side, UiImage& back,
                             Done done) const {
  SlidePose pose = SlideEntryPose(side.slideDirection, stage.screen);
  if (side.slideType == SlideType::Double) {
    UiImage& front = stage.panels.Add(TransitionPanels::kFrontPanel, side.frontColor);
    Resize(stage, side, front, pose, stage.screen, pose.collapsedSize, 0);
    // The back panel still fills the screen while the front one draws away. It starts 0.15 s later
    // and so ends last, which is why it reports the end.
    Resize(stage, side, back, pose, stage.screen, pose.collapsedSize, kSecondPanelDelay)
        .OnComplete(std::move(done));
    return;
  }
  Resize(stage, side, back, pose, stage.screen, pose.collapsedSize, 0).OnComplete(std::move(done));
}

void SlideTransition::Cover(TransitionStage& stage, const TransitionSide& side, UiImage& back,
                            Done done) const {
  SlidePose pose = SlideExitPose(side.slideDirection, stage.screen);
  if (side.slideType == SlideType::Double) {
    UiImage& front = stage.panels.Add(TransitionPanels::kFrontPanel, side.frontColor);
    Resize(stage, side, back, pose, pose.collapsedSize, stage.screen, 0);
    // Added after the back panel and so drawn above it, the front one has no area until its delay
    // is over.
    Resize(stage, side, front, pose, pose.collapsedSize, stage.screen, kSecondPanelDelay)
        .OnComplete(std::move(done));
    return;
  }
  Resize(stage, side, back, pose, pose.collapsedSize, stage.screen, 0).OnComplete(std::move(done));
}

}  // namespace sf
