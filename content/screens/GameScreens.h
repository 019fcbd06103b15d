// GameScreens: the game scene's user interface, as a scene file would hold
// it. BuildGameScreens makes the "Canvas" (with the event system that turns
// taps into presses on controls, and the UIManager), lays every screen out on
// it, binds the controls and, last of all, the popup layer that draws over
// everything. The lobby panel and the win-streak displays belong to their own
// parts: the scene wires them to the UIManager's fields and hooks.
#pragma once

namespace sf {

class UIManager;
class World;

/// Builds the screens into the active scene; returns their manager.
UIManager& BuildGameScreens(World& world);

}  // namespace sf
