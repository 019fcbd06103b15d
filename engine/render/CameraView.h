// CameraView: where a point of the world lands on the screen of a camera, in
// the renderer's own projection (the eye looks along its node's +Z with a
// vertical field of view). Viewport coordinates run 0..1 from the left and
// from the bottom; a point behind the eye is not in view. Headless runs answer
// the same as a window of the same shape.
#pragma once

#include "engine/core/Math.h"

namespace sf {

class Camera;
class World;

struct ViewportPoint {
  float x = 0;           ///< 0 at the left edge, 1 at the right
  float y = 0;           ///< 0 at the bottom edge, 1 at the top
  bool inFront = false;  ///< false when the point is behind the eye (x and y then mean nothing)
};

/// The world's main camera (the first switched-on camera marked `isMain`), or nullptr.
Camera* MainCameraOf(const World& world);
/// Where `world` lands on `camera`'s screen of width/height `aspect`.
ViewportPoint WorldToViewport(const Camera& camera, Vec3 world, float aspect);
/// True when `world` is in front of `camera` and inside its screen, kept `margin` (viewport
/// fractions) inside each edge.
bool InView(const Camera& camera, Vec3 world, float aspect, float margin = 0);

}  // namespace sf
