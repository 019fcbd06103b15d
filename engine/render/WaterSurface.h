// WaterSurface: marks its node's mesh as water. The renderer moves its
// surface gently and tints it with the MeshRenderer's first material colour.
// Two size settings shape the look: `waveSize` is the length of the swell in
// world units and `rippleSize` the tiling of the fine ripples (their pattern
// repeats about every rippleSize / 8 world units); the game's camera sets
// both when a match begins.
#pragma once

#include "engine/core/Behaviour.h"

namespace sf {

class WaterSurface : public Behaviour {
 public:
  float waveSize = 20;
  float rippleSize = 20;
  float waveHeight = 0.12f;  ///< world units of the swell's crest
  float waveSpeed = 0.6f;    ///< cycles per second of the swell
};

}  // namespace sf
