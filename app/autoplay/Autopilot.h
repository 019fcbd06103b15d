// Autopilot: plays the player's spinner headless through the same path a
// finger takes: it keeps a scripted finger down and moves it so that the
// joystick's marker points where the spinner should go (at the nearest bot,
// or back towards the middle when the rim gets close). It writes input for
// the next frame; the game reads it as it reads a real finger. Its profile
// says how well it plays (app/autoplay/PilotProfile.h): late reactions, a
// wandering line and lifted fingers come from its own seeded generator, so a
// seed replays the same run and the game's own random draws stay as they are.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>

#include "app/autoplay/PilotProfile.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace sf {

class App;

class Autopilot {
 public:
  explicit Autopilot(App& app, PilotProfile profile = PilotProfile::Expert(), uint64_t seed = 1)
      : app_(app), profile_(std::move(profile)), random_(static_cast<std::mt19937::result_type>(seed)) {}
  /// Decides and schedules the finger for the next frame.
  void Steer();
  /// Lifts the finger (between matches).
  void Release();
  /// Plays from now on as `profile` says.
  void SetProfile(PilotProfile profile) { profile_ = std::move(profile); }
  const PilotProfile& Profile() const { return profile_; }

 private:
  /// Where to steer: home when the spinner is near the rim (`nearRim`), else just beyond the nearest bot.
  Vec3 Goal(Vec3 player, float platformRadius, Vec3 centre, Vec3 home, double now, bool& nearRim);
  /// The first corner of the navmesh path from `from` to `to` that is not where the spinner is.
  Vec3 FirstCorner(Node& platform, Vec3 from, Vec3 to);
  /// The way the finger moves now: the expert's aim, seen late (unless `atOnce`: an aim foreseen)
  /// and bent as the profile says.
  Vec3 Heading(Vec3 aim, double now, bool atOnce);
  /// True while the profile's finger is lifted of its own accord.
  bool Lifted(double now);
  float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }

  struct Seen {
    double at;
    Vec3 aim;
  };
  App& app_;
  PilotProfile profile_;
  std::mt19937 random_;
  std::deque<Seen> seen_;       ///< aims not yet acted on, oldest first
  std::optional<Vec3> acting_;  ///< the aim being steered now; none until the finger first goes down
  float reaction_ = 0;          ///< the current delay between seeing and steering
  float noise_ = 0;             ///< the wander off the line, degrees
  double nextNoise_ = 0;
  double liftedUntil_ = -1;
  bool pressed_ = false;
  Vec2 pressAt_;
  double nextRetarget_ = -1;  ///< game time of the next choice of prey
  Vec3 goal_;
};

}  // namespace sf
