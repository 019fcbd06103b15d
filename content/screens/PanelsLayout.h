// The home screen's two panels, each over a dimmer that takes every press
// meant for what lies beneath: settings (the vibration, sound and music
// icons in a row; the music icon only shows its switch) and statistics (the
// current and best win streak with a bar, filled by the win-streak display
// the scene wires to the panel). Both start hidden and close with the cross
// in their corner.
#pragma once

namespace sf {

/// What the statistics panel puts before its two numbers, so the current streak reads apart from the best.
inline constexpr const char* kCurrentStreakPrefix = "CURRENT STREAK: ";
inline constexpr const char* kBestStreakPrefix = "BEST STREAK: ";

class Node;
class UIManager;

void BuildSettingsPanel(Node& canvas, UIManager& ui);
void BuildStatsPanel(Node& canvas, UIManager& ui);

}  // namespace sf
