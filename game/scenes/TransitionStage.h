// TransitionStage: what a transition animation plays on: the tween manager,
// the panel set it adds its panels to, the canvas size (w, h) in canvas
// units, the diameter of a circle that covers the whole screen, and the
// circle sprite. Every tween of a transition runs in game time, so a
// transition started while the game stands still waits until time runs.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/tween/TweenManager.h"
#include "game/scenes/TransitionPanels.h"

namespace sf {

struct TransitionStage {
  TweenManager& tweens;
  TransitionPanels& panels;
  Vec2 screen;
  float circleSize = 0;
  std::shared_ptr<const Image> circleSprite;

  /// The tween with this ease, in game time whatever the manager's defaults are.
  static TweenRef InGameTime(TweenRef tween, Ease ease) { return tween.SetEase(ease).SetUpdate(false); }
};

}  // namespace sf
