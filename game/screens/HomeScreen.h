// HomeScreen: the screen before a match. It shows the saved name and the
// mission, lays the idle screen out (the end-screen buttons and panels and the
// banner off-screen, the buy buttons hidden), runs the one-time hint that
// invites a skin change, offers a locked skin with its price and the buy and
// try buttons (play stays locked until it is bought, tried or flipped away),
// saves the name when its editing ends and keeps the free-coins button
// usable exactly while a video is ready.
#pragma once

namespace sf {

class UIManager;

class HomeScreen {
 public:
  explicit HomeScreen(UIManager& ui) : ui_(ui) {}

  /// The saved name in the name field and "LEVEL n" in the caption.
  void ShowNameAndLevel();
  void ApplyIdleLayout();
  void HideArrows();
  /// Once per installation: the tap-to-change hint and the right arrow's pulse.
  void StartArrowHint();
  void StopArrowHint();
  void ShowPurchaseButtons(int price, int coins, bool blinkCoins);
  void HidePurchaseButtons();
  /// Logs the change and saves the field's text as the name.
  void SaveName();
  void FollowVideoReadiness(bool videoReady);

 private:
  UIManager& ui_;
};

}  // namespace sf
