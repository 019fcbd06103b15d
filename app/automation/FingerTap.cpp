/*
 * Queues finger input on the app's script, then steps the app to play it out.
 */
#include "app/automation/FingerTap.h"

#include "app/automation/FrameBudget.h"
#include "engine/app/App.h"
#include "game/scenes/SceneLoader.h"

namespace sf {

namespace {
constexpr int kTapHoldFrames = 2;
constexpr int kAfterReleaseFrames = 2;
}  // namespace

int WaitUntilUncovered(App& app) {
  const int most = SceneChangeFrameBudget(app);
  int frames = 0;
  while (frames < most && !app.QuitRequested() && SceneLoader::ScreenCovered(app.GetWorld())) {
    app.Step();
    ++frames;
  }
  return frames;
}

void TapAt(App& app, Vec2 screenPoint) {
  app.Script().Press(screenPoint);
  // Press accounts for the first held frame, so two hold frames need one MoveTo.
  for (int i = 1; i < kTapHoldFrames; ++i) app.Script().MoveTo(screenPoint);
  app.Script().Release();
  // Two held frames plus two after release make four steps, fewer if the app quits.
  for (int i = 0; i < kTapHoldFrames + kAfterReleaseFrames && !app.QuitRequested(); ++i) app.Step();
}

}  // namespace sf
