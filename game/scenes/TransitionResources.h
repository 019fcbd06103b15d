// TransitionResources: the two named resources scene transitions draw with,
// handed to each scene's SceneLoader by the scene that carries it: "Canvas",
// the template of the canvas the panels go on when the scene gives the loader
// no canvas of its own (drawn above every other canvas), and "Circle", the
// filled white disc a circle transition shows.
#pragma once

#include <memory>

#include "engine/core/World.h"
#include "engine/render/Image.h"

namespace sf {

/// Where a transition canvas draws and takes touches: above every other canvas of the game
/// (the screens, their popups, the kill feed and the video overlay at 30000).
inline constexpr int kTransitionSortOrder = 32000;

struct TransitionResources {
  Prefab canvas;                        ///< "Canvas"
  std::shared_ptr<const Image> circle;  ///< "Circle"
};

}  // namespace sf
