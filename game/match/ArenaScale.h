// ArenaScale: the size of the platform model. The remote `platformSize` is the
// platform's scale, so an arena is platformSize x kPlatformUnit metres across;
// its shrinking and its smallest scale act on the same scale, so every arena
// shrinks at the same pace for its size. docs/tuning.md gives the
// measurements behind the value.
#pragma once

namespace sf {

/// Metres across the platform model at scale 1 (the shapes are drawn on a disc of diameter 1).
inline constexpr float kPlatformUnit = 0.7f;

}  // namespace sf
