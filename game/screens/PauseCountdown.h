// PauseCountdown: the 3-second countdown shown when play resumes (focus came
// back, or a revive was granted): the digits 2, 1 and 0, one per second of
// real time, each growing from nothing. Starting it again while it runs
// starts it over at 2, so the digits never show anything else. While it runs
// the tween manager's default is to ignore the time scale (every tween made
// meanwhile runs in real time too); its last step puts scaled time back.
#pragma once

namespace sf {

class UIManager;

class PauseCountdown {
 public:
  explicit PauseCountdown(UIManager& ui) : ui_(ui) {}

  void Show();

 private:
  /// Shows `digit` and grows the countdown from nothing in one second; then the next step.
  void Step(int digit);
  UIManager& ui_;
};

}  // namespace sf
