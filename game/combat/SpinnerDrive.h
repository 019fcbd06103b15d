// SpinnerDrive: the force model every spinner shares. A spinner is driven
// along its forward axis with an acceleration that ignores its mass, its
// speed is capped while it drives, and a contact pushes it with a one-step
// force along the hitter's forward axis. Whoever hits from behind (facing
// away from the one it touches) gives no push, and a spinner with kills
// takes less (or, past ten kills' worth, a slight pull).
#pragma once

#include "engine/core/Math.h"

namespace sf {

class Node;
class Rigidbody;

class SpinnerDrive {
 public:
  /// The bounce a hazard gives, straight back along the spinner's own forward axis.
  static constexpr float kHazardBounce = 2000.0f;
  /// A hitter with this many more kills than its victim makes a heavy impact.
  static constexpr int kHeavyImpactLead = 2;
  /// The push scaling starts at this many kills.
  static constexpr int kScaledFromKills = 2;

  /// Adds forward x power x dt x 2 as an acceleration (mass ignored) for the next physics step.
  static void Drive(Rigidbody& rb, Vec3 forward, float power, float dt);
  /// Brings the speed down to `maxSpeed` when it is above, keeping the direction.
  static void CapSpeed(Rigidbody& rb, float maxSpeed);
  /// How squarely `hitter` faces `receiver`: its normalised forward dotted with the normalised
  /// way from it to the receiver (1 head-on, -1 moving away).
  static float Facing(const Node& hitter, Vec3 receiver);
  /// The push a receiver takes: 0 when the hitter's facing is below `backThreshold`, otherwise
  /// `strong`, scaled by 1 + score x `stepPerKill` once the receiver has `kScaledFromKills`
  /// kills (no lower bound: a large score turns the push into a pull).
  static float PushStrength(float strong, float facing, float backThreshold, int receiverKills, int score,
                            float stepPerKill);
  /// Adds `direction` x `strength` as a force applied over the next physics step.
  static void Push(Rigidbody& rb, Vec3 direction, float strength);
};

}  // namespace sf
