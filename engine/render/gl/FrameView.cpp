/*
 * Gathers camera, light and clock values into one plain snapshot, replacing unusable settings on
 * the way. Make derives the frustum from the finished matrix, so culling and drawing share the
 * same limits.
 */
#include "engine/render/gl/FrameView.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneLighting.h"

namespace sf {

namespace {
FrameLight LightOf(const SceneLighting& lighting) {
  FrameLight light;
  Vec3 towards = -lighting.sunDirection.Normalized();
  // A direction without length cannot be reversed into a sun, so the light then comes from
  // straight above.
  light.towardsSun = towards.SqrLength() > 0 ? towards : Vec3::Up();
  // Negative intensity counts as no sun; there is no upper limit, so the colour can exceed 1.
  const float k = std::max(0.0f, lighting.sunIntensity);
  light.sun = Color{lighting.sunColor.r * k, lighting.sunColor.g * k, lighting.sunColor.b * k, 1};
  light.skyAmbient = lighting.skyAmbient;
  light.groundAmbient = lighting.groundAmbient;
  light.shadowStrength = Clamp01(lighting.shadowStrength);
  return light;
}

// Built on the first call from SceneLighting's own defaults and reused afterwards.
const FrameLight& DefaultLight() {
  static const FrameLight light = LightOf(SceneLighting{});
  return light;
}
}  // namespace

FrameView FrameView::Make(const Camera& camera, const SceneLighting* lighting, const Clock& clock, int width,
                          int height) {
  const Node& node = camera.GetNode();
  const Vec3 position = node.Position();
  const Quat rotation = node.Rotation().Normalized();
  // Keep the projection finite whatever the camera says.
  const float nearClip = std::max(camera.nearClip, 0.001f);
  // The far plane stays at least twice as far as the near one: near 0.3 and far 0.1 give 0.6.
  const float farClip = std::max(camera.farClip, nearClip * 2);
  // The same limits as in WorldToViewport, which must change together or screen positions drift
  // from the drawn picture.
  const float fov = Clamp(camera.fieldOfView, 1.0f, 179.0f);
  const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));

  FrameView view;
  // The right-hand matrix applies first: world to eye, then eye to clip space.
  view.viewProjection = Mat4::Perspective(fov, aspect, nearClip, farClip) * Mat4::View(position, rotation);
  view.frustum = Frustum::FromViewProjection(view.viewProjection);
  view.cameraPosition = position;
  view.cameraRight = rotation * Vec3::Right();
  view.cameraUp = rotation * Vec3::Up();
  view.cameraForward = rotation * Vec3::Forward();
  view.farClip = farClip;
  view.clearColor = camera.clearColor;
  view.light = lighting ? LightOf(*lighting) : DefaultLight();
  view.gameTime = clock.Time();
  view.gameDeltaTime = clock.DeltaTime();
  view.realTime = clock.UnscaledTime();
  return view;
}

}  // namespace sf
