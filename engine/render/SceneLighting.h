// SceneLighting: the light of a scene, one per scene on any node: a sun
// (direction it shines towards, colour, strength) plus a sky ambient from
// above and a ground ambient from below, blended by each surface's normal.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace sf {

class SceneLighting : public Behaviour {
 public:
  Vec3 sunDirection{-0.35f, -1.0f,
                    0.45f};  ///< the way the light travels, world space (from behind the match camera)
  Color sunColor{1.0f, 0.97f, 0.9f, 1};
  float sunIntensity = 0.85f;
  Color skyAmbient{0.62f, 0.72f, 0.85f, 1};
  Color groundAmbient{0.35f, 0.32f, 0.3f, 1};
  float shadowStrength = 0.45f;  ///< darkness of the soft contact shadows, 0..1
};

}  // namespace sf
