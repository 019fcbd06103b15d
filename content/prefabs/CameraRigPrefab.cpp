#include "content/prefabs/CameraRigPrefab.h"

#include "engine/render/Camera.h"
#include "game/camera/CameraControl.h"
#include "game/camera/SpinnerCam.h"

namespace sf {

namespace {
// The camera starts in the in-match pose (14 up, 10 behind, pitched down 55
// degrees): the blend when play begins then only widens the view and levels
// the rig. The first mission's intro starts from here too.
constexpr Vec3 kCameraStart{0, 14, -10};
constexpr Vec3 kCameraStartAngles{55, 0, 0};
constexpr float kCameraStartFov = 70;
// The follow closes an eighth of the gap to the spinner every 0.02 s physics
// step: about 0.7 m behind a spinner at its top speed of 5 m/s, and settled
// within half a second after a push.
constexpr float kSmoothSpeed = 6.25f;
constexpr float kAnimDur = 0.4f;
}  // namespace

CameraControl& BuildCameraRig(World& world) {
  Node& root = world.CreateNode("CameraRig");
  auto& control = root.AddBehaviour<CameraControl>();
  control.smoothSpeed = kSmoothSpeed;
  control.animDur = kAnimDur;

  Node& gimbal = root.CreateChild("Gimbal");
  Node& cameraNode = gimbal.CreateChild("Camera");
  cameraNode.SetLocalPosition(kCameraStart);
  cameraNode.SetLocalEulerAngles(kCameraStartAngles);
  auto& camera = cameraNode.AddBehaviour<Camera>();
  camera.fieldOfView = kCameraStartFov;
  camera.isMain = true;

  Node& spinnerRig = world.CreateNode("SpinnerCam");
  control.spinnerCam = &spinnerRig.AddBehaviour<SpinnerCam>();
  control.gimble = &gimbal;
  control.camT = &cameraNode;
  control.cam = &camera;
  return control;
}

}  // namespace sf
