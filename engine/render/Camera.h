// Camera: the eye the scene is drawn from, on its node (position and turn of
// the node in the world). The game's main camera is the one marked `isMain`;
// the renderer draws through it with a vertical field of view in degrees.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace sf {

class Camera : public Behaviour {
 public:
  float fieldOfView = 60;  ///< vertical, degrees
  float nearClip = 0.3f;
  float farClip = 400;
  Color clearColor{0.55f, 0.78f, 0.95f, 1};
  bool isMain = true;
};

}  // namespace sf
