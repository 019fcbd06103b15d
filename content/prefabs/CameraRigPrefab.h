// The game camera's rig: the "CameraRig" root with the camera control (it
// follows the player's spinner), the "Gimbal" below it and the "Camera" below
// the gimbal, which carries the scene's main camera; beside it the "SpinnerCam"
// rig that stays on the spinner. The control comes back wired to all of them;
// the scene hands it the water surface. docs/camera.md explains the values.
#pragma once

#include "engine/core/World.h"

namespace sf {

class CameraControl;

/// Creates the camera rig and the spinner rig in the active scene.
CameraControl& BuildCameraRig(World& world);

}  // namespace sf
