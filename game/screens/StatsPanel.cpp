/*
 * Shows and hides the leaderboard panel held by the UIManager, running the optional animation hook
 * after showing it.
 */
#include "game/screens/StatsPanel.h"

#include "game/screens/ScreenElements.h"
#include "game/screens/UIManager.h"

namespace sf {

void StatsPanel::Open() {
  SetShown(ui_.leaderboardPanel, true);
  if (ui_.animateLeaderboard) ui_.animateLeaderboard();
}

void StatsPanel::Close() { SetShown(ui_.leaderboardPanel, false); }

}  // namespace sf
