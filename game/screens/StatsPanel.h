// StatsPanel: the statistics panel of the home screen (the current and best
// win streak). Opening it shows the panel and animates its streak display.
#pragma once

namespace sf {

class UIManager;

class StatsPanel {
 public:
  explicit StatsPanel(UIManager& ui) : ui_(ui) {}

  void Open();
  void Close();

 private:
  UIManager& ui_;
};

}  // namespace sf
