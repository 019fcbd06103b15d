// MatchHud: the screens around play itself. Pressing play starts the ready
// sequence (the Tutorial state, the lobby panel, the banner popping "READY?"
// at 0.5 s and "GO" at 1.5 s, in game time); when play starts or resumes
// after a revive the banner shrinks away and the revive and lose-it buttons
// slide off, in real time so that this also runs while the game stands
// still; the kill counter shows the running count.
#pragma once

#include <string>

namespace sf {

class UIManager;
class UiText;

class MatchHud {
 public:
  explicit MatchHud(UIManager& ui) : ui_(ui) {}

  void StartReadySequence();
  void ApplyMatchLayout();
  void ShowKills(int count);

 private:
  /// Shows `text` on the banner and pops it: up to 1.5 in 0.1 s, back to 1 in 0.1 s.
  void PopBanner(const std::string& text);
  UIManager& ui_;
};

}  // namespace sf
