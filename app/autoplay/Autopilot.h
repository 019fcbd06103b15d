// Autopilot: plays the player's spinner headless through the same path a
// finger takes: it keeps a scripted finger down and moves it so that the
// joystick's marker points where the spinner should go (at the nearest bot,
// or back towards the middle when the rim gets close). It writes input for
// the next frame; the game reads it as it reads a real finger.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace sf {

class App;

class Autopilot {
 public:
  explicit Autopilot(App& app) : app_(app) {}
  /// Decides and schedules the finger for the next frame.
  void Steer();
  /// Lifts the finger (between matches).
  void Release();

 private:
  Vec3 Goal(Vec3 player, float platformRadius, Vec3 centre, Vec3 home);
  /// The first corner of the navmesh path from `from` to `to` that is not where the spinner is.
  Vec3 FirstCorner(Node& platform, Vec3 from, Vec3 to);
  App& app_;
  bool pressed_ = false;
  Vec2 pressAt_;
  int retarget_ = 0;
  Vec3 goal_;
};

}  // namespace sf
