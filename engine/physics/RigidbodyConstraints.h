// Which motions of a rigidbody the simulation may change: a frozen axis set
// keeps its velocity at zero whatever pushes it (Bullet's linear and angular
// factors).
#pragma once

namespace sf {

enum class RigidbodyConstraints {
  None,            ///< moves and turns freely
  FreezePosition,  ///< turns, but never moves
  FreezeRotation,  ///< moves, but never turns (spinners stay upright)
  FreezeAll,       ///< neither moves nor turns
};

constexpr bool FreezesPosition(RigidbodyConstraints c) {
  return c == RigidbodyConstraints::FreezePosition || c == RigidbodyConstraints::FreezeAll;
}
constexpr bool FreezesRotation(RigidbodyConstraints c) {
  return c == RigidbodyConstraints::FreezeRotation || c == RigidbodyConstraints::FreezeAll;
}

}  // namespace sf
