// FingerTap: a scripted finger that taps the screen the way a player does:
// it waits for a scene transition to uncover the screen, then goes down at a
// point for a couple of frames and comes up, and the frames run. Whatever lies
// on top at that point takes the tap, as on a phone.
#pragma once

#include "engine/core/Math.h"

namespace sf {

class App;

/// Runs frames while a scene transition covers the screen, at most as many as a scene change of
/// the active scene's transitions may take (SceneChangeFrameBudget); returns how many.
int WaitUntilUncovered(App& app);
/// Down at `screenPoint` for two frames, then up, and the frames for the release to be handled.
void TapAt(App& app, Vec2 screenPoint);

}  // namespace sf
