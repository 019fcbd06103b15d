// FrameView: what every pass of one frame needs to know about the eye and
// the light: the view-projection matrix and its frustum, the camera's place
// and axes (billboards turn to them), the clocks and the scene's light. Built
// once per frame from the main camera, so no pass looks the camera up again.
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/gl/Mat4.h"

namespace sf {

class Camera;
class SceneLighting;

/// The light of the frame, copied out of the scene's SceneLighting (or its defaults).
struct FrameLight {
  Vec3 towardsSun;  ///< unit vector from a surface to the sun
  Color sun;        ///< colour times intensity
  Color skyAmbient;
  Color groundAmbient;
  float shadowStrength = 0;
};

struct FrameView {
  Mat4 viewProjection;
  Frustum frustum;
  Vec3 cameraPosition;
  Vec3 cameraRight, cameraUp, cameraForward;
  float farClip = 0;
  Color clearColor;
  FrameLight light;
  double gameTime = 0;  ///< effects that pause with the game (particles, trails)
  float gameDeltaTime = 0;
  double realTime = 0;  ///< ambient motion that goes on in a pause (water)

  /// The view through `camera` into a drawable of width x height pixels, lit by `lighting`
  /// (null: the default light).
  static FrameView Make(const Camera& camera, const SceneLighting* lighting, const Clock& clock, int width,
                        int height);
};

}  // namespace sf
