// The game scene: what a scene file would hold. It places and wires every
// object of a match: the remote configuration, the game manager with its
// sound sources and the tuning console.
#pragma once

namespace sf {

class Scene;

/// Builds the game scene's objects into `scene`.
void BuildGameScene(Scene& scene);

}  // namespace sf
