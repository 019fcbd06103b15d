// GameState: where the match stands. Pause is used only for the countdown
// after a revive.
#pragma once

#include <string_view>

namespace sf {

enum class GameState { Idle = 0, Tutorial = 1, Start = 2, Over = 3, Won = 4, Pause = 5 };

constexpr std::string_view GameStateName(GameState s) {
  switch (s) {
    case GameState::Idle:
      return "Idle";
    case GameState::Tutorial:
      return "Tutorial";
    case GameState::Start:
      return "Start";
    case GameState::Over:
      return "Over";
    case GameState::Won:
      return "Won";
    case GameState::Pause:
      return "Pause";
  }
  return "Unknown";
}

}  // namespace sf
