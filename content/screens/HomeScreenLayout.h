// The home screen's elements: the play button at the bottom, the skin arrows
// either side of the spinner with the one-time "TAP TO CHANGE" hint, the buy
// and try buttons above play, the name field under the level caption, the
// settings and statistics buttons top left and the free-coins button under
// the coin counter. Every one of them slides off when play is pressed and is
// then removed.
#pragma once

namespace sf {

class Node;
class UIManager;

/// Builds the home screen under `canvas` and hands its elements to `ui`.
void BuildHomeScreen(Node& canvas, UIManager& ui);

/// The coins the free-coins button pays for one video.
inline constexpr int kFreeCoinsForVideo = 100;

}  // namespace sf
