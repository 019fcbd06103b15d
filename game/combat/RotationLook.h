// RotationLook: turns an object so that its forward axis points away from
// the main camera, like a billboard (a bot's name label). Without a camera,
// or with the camera exactly on the object, it leaves the rotation alone.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace sf {

class RotationLook final : public Behaviour {
 public:
  Handle<Node> camera;  ///< the main camera, set by the scene

  void LateUpdate() override;
};

}  // namespace sf
