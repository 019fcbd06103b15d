#include "app/autoplay/ScreenView.h"

#include <algorithm>

#include "engine/app/App.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"

namespace sf {

float ScreenAspect(App& app) {
  Vec2 screen = app.GetInput().ScreenSize();
  return screen.x / std::max(screen.y, 1.0f);
}

std::optional<bool> OnMainScreen(App& app, Vec3 world) {
  const Camera* camera = MainCameraOf(app.GetWorld());
  if (!camera) return std::nullopt;
  return InView(*camera, world, ScreenAspect(app));
}

}  // namespace sf
