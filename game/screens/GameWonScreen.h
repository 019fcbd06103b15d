// GameWonScreen: what the player sees after a win. 2 s (game time) after the
// win the reward is credited and the panel slides in; with a reward and a
// video ready the x3 button is offered alone for 4 s before the retry button
// joins it, otherwise retry stands in the middle at once. The win-streak
// banner animates (after 1 s on screens wider than a tall phone) and the
// earned stars light one by one. The x3 button shows a video and, when it was
// watched, pays twice the reward again.
#pragma once

#include "engine/core/Routine.h"

namespace sf {

class UIManager;

class GameWonScreen {
 public:
  explicit GameWonScreen(UIManager& ui) : ui_(ui) {}

  void Begin();
  /// The x3 button.
  void TripleReward();

  static constexpr float kPanelNarrowY = -300, kPanelWideY = -230;

 private:
  void Show();
  Routine LightStars();
  void RewardWatched();
  UIManager& ui_;
};

}  // namespace sf
