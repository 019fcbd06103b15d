// The end screens' elements. The game-over panel (reward, rank, the win
// streak the loss ended, the killer) on a dark band, waiting above the top
// edge; the round revive button with its draining ring, the skip-level and
// the lose-it buttons, waiting below the bottom edge (they are placed from the
// bottom, so tall phones get them higher); the game-won panel (title, three
// stars, reward, a slot for the win-streak banner). The retry and x3 buttons
// share one row under the panels; the row waits below the screen and comes
// up for a win, while a loss without an offer takes retry out of the row.
#pragma once

namespace sf {

class Node;
class UIManager;

void BuildEndScreens(Node& canvas, UIManager& ui);

}  // namespace sf
