// What each control of the screens runs: play starts the ready sequence and
// the match; the end-screen buttons revive, skip the level, or retry (the
// lose-it button gives up the offer and retries too); the arrows and the buy
// and try buttons go to the skin shop; the x3, free-coins and coin-shop
// buttons, the settings switches, the panels' open and close buttons and the
// end of editing the name go to the screens' own handlers.
#pragma once

namespace sf {

class Node;
class UIManager;

/// Binds every control under `canvas` that `ui` knows (and the panel buttons by name).
void BindScreenControls(Node& canvas, UIManager& ui);

}  // namespace sf
