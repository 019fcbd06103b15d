// GameOverScreen: what the player sees after falling. 1.5 s (game time)
// after the match is lost the reward is credited and one offer is made: skip
// the level, or revive (the ring drains over 5 s of game time, after which
// the revive button is gone for the rest of the match; it stands still while
// a revive video plays), or none, leaving the retry button. In every case the
// killer line shows and the panel slides in. A taken revive sends the panel
// off the top.
#pragma once

#include "engine/core/Math.h"
#include "game/screens/GameOverOffer.h"

namespace sf {

class UIManager;

class GameOverScreen {
 public:
  explicit GameOverScreen(UIManager& ui) : ui_(ui) {}

  /// The whole sequence; runs its steps after the 1.5 s wait.
  void Begin();
  void SendPanelAway();

  /// Where the offer buttons land: narrow and wide screens.
  static constexpr float kOfferNarrowY = 870, kOfferWideY = 620;
  static constexpr float kLoseItNarrowY = 550, kLoseItWideY = 320;
  static constexpr float kPanelNarrowY = 450, kPanelWideY = 370;

 private:
  void Show();
  void OfferSkip(bool narrow);
  void ShowRetryOnly();
  void OfferRevive(bool narrow);
  /// The "WIN STREAK" line when the loss ended a streak, and the rank line above it.
  void ShowEndedStreak();
  void SlideIn(float y);
  UIManager& ui_;
};

}  // namespace sf
