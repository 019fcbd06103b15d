// WinStreak: shows the player's current and best win streak: a line with the
// current streak that counts up from 0, a line with the best streak, and a
// bar (a slider, a fill image, or both; either may be absent) that fills to
// current / best. Two live in the game scene: the banner of the won screen
// and the statistics panel of the home screen. The streaks are the game
// manager's, read from the saved "WinStreak" and "HighestWinStreak" at every
// refresh; this display never writes them.
//
// A refresh (whenever the display's node becomes active, and Enable()) puts
// the display at the start of its animation: bars empty, the count at 0, the
// best streak shown. Animate() refreshes, then fills the bars in 1.5 s
// (exponential ease-out) while the number steps 0, 1, ..., streak, one value
// every 0.5 / streak seconds counted from the start of the count, so it
// reaches the streak in half a second whatever the streak and the frame rate
// (a frame that passes several values shows the latest of them). Everything
// runs in game time.
// Animating again while a count runs starts a second count; both end on the
// streak. A saved streak below 0 is damaged: it is logged and shown as 0.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace sf {

class Slider;
class UiImage;
class UiText;

class WinStreak final : public Behaviour {
 public:
  static constexpr float kBarSeconds = 1.5f;    ///< the bars' fill
  static constexpr float kCountSeconds = 0.5f;  ///< the whole count, 0 to the streak

  // Scene data
  std::string winPrefix;   ///< put before the current streak
  std::string bestPrefix;  ///< put before the best streak
  Handle<UiText> winStreakText;
  Handle<UiText> highestWinStreakText;
  Handle<Slider> winStreakSlider;  ///< optional: maximum = best, value = current
  Handle<UiImage> winStreakImage;  ///< optional: fill = current / best

  // Read at every refresh
  int winStreak = 0;
  int highestWinStreak = 0;

  void OnEnable() override { Refresh(); }

  /// Refreshes the display (as becoming active does).
  void Enable() { Refresh(); }
  /// Refreshes, then fills the bars and counts the number up to the current streak.
  void Animate();
  /// Shows `ws` and counts on from it to the streak, one value every 0.5 / streak seconds from now.
  void SetWinStreakText(int ws);
  /// Runs `action` after `delay` seconds of game time, as a routine of this display.
  void Delay(float delay, std::function<void()> action);

  /// The bar's share for a streak and a best: current / best, 0 when best is 0, at most 1.
  static float FillFor(int streak, int best);

 private:
  void Refresh();
  /// The count from `from` (shown already) up to the streak.
  Routine CountOn(int from);
  void ShowCount(int ws);
};

}  // namespace sf
