// FrameBudget: how many frames a scripted wait may run before it gives up.
// Waits for game conditions (game time to pass, a match to end, a scene
// change to finish) stand still while game time is frozen, so each has a
// limit in frames: four times the frames the wait takes at full speed, the
// rule of the console's `run`.
#pragma once

namespace sf {

class App;

/// Frames a wait for `seconds` of game time may run at most.
int FrameBudget(const App& app, double seconds);
/// Frames a wait for a scene change of the active scene (its exit, hold, load and the next
/// scene's entry, with the frame of the load) may run at most: scaled with the scene's
/// transition settings, and never below the 600 frames the default transitions are given.
int SceneChangeFrameBudget(const App& app);

}  // namespace sf
