/*
 * Fades the screen by tweening the alpha of the single panel it is given. Both directions share
 * one helper, which differs only in start and end alpha and hands the completion callback to the
 * tween.
 */
#include "game/scenes/FadeTransition.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"

namespace sf {

namespace {

void Fade(TransitionStage& stage, const TransitionSide& side, UiImage& panel, float from, float to,
          TransitionAnimation::Done done) {
  // Set at once, so the alpha in the side's colour never shows before the tween's first step.
  panel.color.a = from;
  TransitionStage::InGameTime(FadeTo(stage.tweens, panel, to, side.duration), side.ease)
      .OnComplete(std::move(done));
}

}  // namespace

void FadeTransition::Reveal(TransitionStage& stage, const TransitionSide& side, UiImage& back,
                            Done done) const {
  Fade(stage, side, back, 1, 0, std::move(done));
}

void FadeTransition::Cover(TransitionStage& stage, const TransitionSide& side, UiImage& back,
                           Done done) const {
  Fade(stage, side, back, 0, 1, std::move(done));
}

}  // namespace sf
