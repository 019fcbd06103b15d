// How a looping tween starts its next round: Restart jumps back to the start
// value and plays forward again; Yoyo plays the next round backwards, so the
// value swings between start and end.
#pragma once

namespace sf {

enum class LoopType { Restart, Yoyo };

}  // namespace sf
