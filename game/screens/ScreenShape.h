// ScreenShape: how the screens tell a tall phone from a wider screen. The
// aspect ratio is the main camera's, width over height of the screen it fills;
// a screen is narrow when that ratio is below 0.65 (portrait phones) and wide
// otherwise, so exactly 0.65 counts as wide.
#pragma once

namespace sf {

class World;

class ScreenShape {
 public:
  static constexpr float kNarrowBelow = 0.65f;

  /// Width over height of the screen (the default portrait window when the world has no input).
  static float AspectRatio(const World& world);
  static bool IsNarrow(const World& world) { return AspectRatio(world) < kNarrowBelow; }
  /// Strictly wider than the narrow limit (the won screen waits before its banner then).
  static bool IsWiderThanNarrowLimit(const World& world) { return AspectRatio(world) > kNarrowBelow; }
};

}  // namespace sf
