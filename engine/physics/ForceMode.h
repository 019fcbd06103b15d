// How Rigidbody::AddForce reads its vector. Force and Acceleration are
// gathered until the next physics step and act over that one step; Impulse
// and VelocityChange change the velocity at once.
#pragma once

namespace sf {

enum class ForceMode {
  Force,           ///< newtons: at the next step the velocity changes by F x step / mass
  Acceleration,    ///< metres per second squared, mass ignored: at the next step by a x step
  Impulse,         ///< newton seconds: at once by F / mass
  VelocityChange,  ///< metres per second, mass ignored: at once by the vector itself
};

}  // namespace sf
