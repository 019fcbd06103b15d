// DragHintLayout: the first match's hint under the player's spinner: a hand
// sweeping along a short track and "DRAG TO STEER" above it. It takes no
// presses: every finger on it steers.
#pragma once

namespace sf {

class DragHint;
class Node;

DragHint& BuildDragHint(Node& canvas);

}  // namespace sf
