// ScreenView: what the game's screen shows, through the main camera and the
// screen's shape (a headless run has the shape of the window it stands in
// for). Made once for a frame's questions: it finds the camera once.
#pragma once

#include "engine/core/Math.h"

namespace sf {

class App;
class Camera;

class ScreenView {
 public:
  explicit ScreenView(App& app);
  /// The main camera, or nullptr when the scene has none.
  const Camera* MainCamera() const { return camera_; }
  /// The screen's width over its height.
  float Aspect() const { return aspect_; }
  /// True when `world` is inside the main camera's view (false without a camera).
  bool Shows(Vec3 world) const;

 private:
  const Camera* camera_;
  float aspect_;
};

}  // namespace sf
