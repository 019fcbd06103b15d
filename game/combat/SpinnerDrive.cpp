/*
 * Computes and applies spinner forces without state of its own; callers pass in the body and the
 * tuning numbers.
 */
#include "game/combat/SpinnerDrive.h"

#include "engine/core/Node.h"
#include "engine/physics/Rigidbody.h"

namespace sf {

void SpinnerDrive::Drive(Rigidbody& rb, Vec3 forward, float power, float dt) {
  // A power of 1000 and a step of 0.02 s give an acceleration of 40.
  rb.AddForce(forward * (power * dt * 2.0f), ForceMode::Acceleration);
}

void SpinnerDrive::CapSpeed(Rigidbody& rb, float maxSpeed) {
  Vec3 v = rb.Velocity();
  if (v.Length() > maxSpeed) rb.SetVelocity(v.Normalized() * maxSpeed);
}

float SpinnerDrive::Facing(const Node& hitter, Vec3 receiver) {
  Vec3 toReceiver = receiver - hitter.Position();
  if (toReceiver.SqrLength() < 1e-12f) return 1.0f;  // on top of each other: treat as head-on
  return Dot(hitter.Forward().Normalized(), toReceiver.Normalized());
}

float SpinnerDrive::PushStrength(float strong, float facing, float backThreshold, int receiverKills,
                                 int score, float stepPerKill) {
  float push = facing < backThreshold ? 0.0f : strong;
  // With a step of -0.1, a score of 5 halves the push, and a score of 12 gives a factor of -0.2, a
  // pull.
  if (push > 0 && receiverKills >= kScaledFromKills) push *= 1.0f + static_cast<float>(score) * stepPerKill;
  return push;
}

void SpinnerDrive::Push(Rigidbody& rb, Vec3 direction, float strength) {
  rb.AddForce(direction * strength, ForceMode::Force);
}

}  // namespace sf
