// ScreenView: whether a point of the world is on the game's screen, through
// the main camera and the screen's shape (a headless run has the shape of the
// window it stands in for).
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace sf {

class App;
class Camera;

/// True when `world` is inside the main camera's view; nothing when the scene has no main camera.
std::optional<bool> OnMainScreen(App& app, Vec3 world);
/// The screen's width over its height.
float ScreenAspect(App& app);

}  // namespace sf
