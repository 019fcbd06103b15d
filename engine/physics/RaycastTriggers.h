// Whether a ray cast stops at trigger colliders. The default hits them: the
// layer mask alone chooses what a ray sees, so a hole kept on its own layer
// as a trigger is found by a ray cast on that layer.
#pragma once

namespace sf {

enum class RaycastTriggers {
  Hit,     ///< the default: the layer mask alone chooses what a ray sees (a hole on its own layer is found)
  Ignore,  ///< rays pass through triggers
};

}  // namespace sf
