// The physics layers of the arena. Holes live on their own layer so a wander
// point can tell, with one ray, whether the way to another point crosses one;
// the platform's solid has its own so a spinner can find the top under it with
// one ray, whatever else lies around.
#pragma once

#include <cstdint>

namespace sf::Layers {

inline constexpr int Default = 0;
inline constexpr int Spinner = 8;
inline constexpr int Hole = 9;
inline constexpr int Border = 10;
inline constexpr int Hazard = 11;
inline constexpr int Ground = 12;  ///< the platform's solid: its top, rim and walls

constexpr uint32_t Mask(int layer) { return 1u << layer; }

}  // namespace sf::Layers
