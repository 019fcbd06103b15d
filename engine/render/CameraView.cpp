/*
 * Projects a point without a matrix: it is carried into the camera's own axes, then divided by the
 * half extents of the view at its depth. InView judges the result of WorldToViewport.
 */
#include "engine/render/CameraView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace sf {

Camera* MainCameraOf(const World& world) {
  for (Camera* camera : world.FindBehaviours<Camera>())
    if (camera->Enabled() && camera->isMain) return camera;
  return nullptr;
}

ViewportPoint WorldToViewport(const Camera& camera, Vec3 world, float aspect) {
  const Node& node = camera.GetNode();
  const Vec3 local = node.Rotation().Normalized().Inverse() * (world - node.Position());
  ViewportPoint p;
  const float nearClip = std::max(camera.nearClip, 0.001f);
  // Leaves inFront false and keeps depths near zero out of the divisions below.
  if (local.z < nearClip) return p;
  const float fov = Clamp(camera.fieldOfView, 1.0f, 179.0f);
  const float halfHeight = std::tan(fov * kDegToRad * 0.5f) * local.z;
  const float halfWidth = halfHeight * std::max(aspect, 1e-3f);
  // With a 90 degree view, aspect 2 and depth 10, halfWidth is 20, so local.x = 10 gives 0.75.
  p.x = 0.5f + 0.5f * local.x / halfWidth;
  p.y = 0.5f + 0.5f * local.y / halfHeight;
  p.inFront = true;
  return p;
}

bool InView(const Camera& camera, Vec3 world, float aspect, float margin) {
  const ViewportPoint p = WorldToViewport(camera, world, aspect);
  return p.inFront && p.x >= margin && p.x <= 1 - margin && p.y >= margin && p.y <= 1 - margin;
}

}  // namespace sf
