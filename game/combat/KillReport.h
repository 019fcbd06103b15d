// KillReport: the kill-feed rows a fallen spinner posts. It names the player
// by the saved name (a blank saved name reads as the default, with a log
// line) and writes the "Suicide" row, white killer colour, when nobody is
// credited with the fall.
#pragma once

#include <string>

#include "engine/core/Color.h"

namespace sf {

class World;

class KillReport {
 public:
  static constexpr const char* kSuicide = "Suicide";
  static constexpr Color kSuicideColor = Color::White();

  /// The player's name as the kill feed shows it.
  static std::string PlayerName(World& world);
  /// A row crediting `killer` with `victim`.
  static void Killed(Color killerColor, const std::string& killer, Color victimColor,
                     const std::string& victim, bool mine, bool meDead);
  /// A row for a fall nobody is credited with.
  static void Suicide(Color victimColor, const std::string& victim, bool meDead);
};

}  // namespace sf
