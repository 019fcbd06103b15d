// PauseCountdown: the 3-second countdown shown when play resumes (focus came
// back, or a revive was granted): the digits 2, 1 and 0, one per second of
// real time, each growing from nothing. The three seconds are one timeline,
// so the countdown ends when the game's 3 s wait before play resumes does,
// at any frame rate. Starting it again while it runs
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
  /// Shows `digit` at scale 0, from where its second grows it.
  void ShowDigit(int digit);
  UIManager& ui_;
};

}  // namespace sf
