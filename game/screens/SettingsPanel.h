// SettingsPanel: the settings of the home screen. Its icons show the
// vibration, sound and music switches; tapping the vibration or the sound
// icon flips that switch, saves it ("Vibrate", "Sound": 1 on, 0 off) and
// reports it to analytics. The music icon only shows the saved music switch.
#pragma once

namespace sf {

class UIManager;

class SettingsPanel {
 public:
  explicit SettingsPanel(UIManager& ui) : ui_(ui) {}

  void Open();
  void Close();
  /// Every icon after its switch.
  void RefreshIcons();
  void ToggleVibration();
  void ToggleSound();
  /// The global vibration switch (off when the platform has no haptics).
  bool VibrationOn() const;

 private:
  UIManager& ui_;
};

}  // namespace sf
