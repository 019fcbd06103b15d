/*
 * Answers view questions from a camera and an aspect ratio captured at construction, so a later
 * resize is not seen.
 */
#include "app/autoplay/ScreenView.h"

#include <algorithm>

#include "engine/app/App.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"

namespace sf {

ScreenView::ScreenView(App& app) : camera_(MainCameraOf(app.GetWorld())) {
  Vec2 screen = app.GetInput().ScreenSize();
  // The floor of 1 keeps a zero height from dividing.
  aspect_ = screen.x / std::max(screen.y, 1.0f);
}

bool ScreenView::Shows(Vec3 world) const { return camera_ && InView(*camera_, world, aspect_); }

}  // namespace sf
