// TransitionCanvas: the resources the game's scene transitions draw with.
// "Canvas" is the template of the canvas that carries the transition panels:
// a canvas of the reference resolution with nothing on it, drawn and hit
// tested above every other canvas of the game (kTransitionSortOrder: above
// the screens, the popups and the video), so a transition covers all of it
// and takes every touch under its panels while it runs. "Circle" is the
// white disc of content/sprites/CircleSprite.
#pragma once

#include "engine/core/World.h"
#include "game/scenes/TransitionResources.h"

namespace sf {

/// The "Canvas" template; its node is named "TransitionCanvas".
Prefab TransitionCanvasPrefab();
/// "Canvas" and "Circle", for a scene's SceneLoader.
TransitionResources GameTransitionResources();

}  // namespace sf
