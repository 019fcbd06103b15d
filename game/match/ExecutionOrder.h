// The order in which the game's managers wake, start and update within a
// frame. Lower runs first; everything not listed runs at 0 in creation order.
// The game manager comes first so the state is Idle and the switches are read
// before anyone else looks; the tuning console fills its record before the
// spawner and the screens read it.
#pragma once

namespace sf::ExecutionOrder {

inline constexpr int Services = -300;  // remote configuration, ads, coin offers
inline constexpr int GameManager = -200;
inline constexpr int Console = -150;
inline constexpr int Spawner = -100;
inline constexpr int Screens = -50;

}  // namespace sf::ExecutionOrder
