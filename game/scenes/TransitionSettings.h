// TransitionSettings: how one scene's transitions look, set per scene: the
// entry animation that uncovers the scene when it starts, the exit animation
// that covers it when the game asks for another scene, and how long the
// covered screen is held before the next scene loads. The defaults are a
// quick black fade both ways; scenes choose their own.
#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Ease.h"
#include "game/scenes/TransitionSide.h"
#include "game/scenes/TransitionTypes.h"

namespace sf {

struct TransitionSettings {
  // Entry: uncovers the scene as it starts.
  float durationEntry = 0.4f;
  AnimationType animationTypeEntry = AnimationType::Fade;
  SlideType slideTypeEntry = SlideType::Single;
  SlideDirection slideDirectionEntry = SlideDirection::LeftToRight;
  CircleSlide circleSlideEntry = CircleSlide::Static;
  float circleSizeEntry = 0;  ///< diameter the circle shrinks to before it leaves
  Ease circleExitEase = Ease::InQuad;
  float circleExitDuration = 0.3f;
  Color backPanelColorEntry = Color::Black();
  Color frontPanelColorEntry = Color::Black();
  Ease easeEntry = Ease::OutQuad;

  // Exit: covers the scene before the next one loads.
  float durationExit = 0.4f;
  AnimationType animationTypeExit = AnimationType::Fade;
  SlideType slideTypeExit = SlideType::Single;
  SlideDirection slideDirectionExit = SlideDirection::LeftToRight;
  CircleSlide circleSlideExit = CircleSlide::Static;
  float circleSizeExit = 0;  ///< diameter of the circle while it arrives
  Ease circleEntryEase = Ease::OutQuad;
  float circleEntryDuration = 0.3f;
  Color backPanelColorExit = Color::Black();
  Color frontPanelColorExit = Color::Black();
  Ease easeExit = Ease::InQuad;

  float holdDuration = 0.1f;  ///< seconds the covered screen is held before the load

  /// The entry's settings under the names every animation reads.
  TransitionSide Entry() const {
    return {durationEntry,       animationTypeEntry,   slideTypeEntry, slideDirectionEntry,
            circleSlideEntry,    circleSizeEntry,      circleExitEase, circleExitDuration,
            backPanelColorEntry, frontPanelColorEntry, easeEntry};
  }
  /// The exit's settings under the names every animation reads.
  TransitionSide Exit() const {
    return {durationExit,       animationTypeExit,   slideTypeExit,   slideDirectionExit,
            circleSlideExit,    circleSizeExit,      circleEntryEase, circleEntryDuration,
            backPanelColorExit, frontPanelColorExit, easeExit};
  }
};

}  // namespace sf
