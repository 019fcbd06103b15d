// ParticleSimulation: the live particles of one ParticleSystem, simulated on
// the CPU from the system's settings: a play starts when IsPlaying() turns
// true, bursts and emits for its duration (looping if asked), and particles
// move, fall, shrink and fade until their lifetime is over. A play that does
// not loop stops the system once its last particle is gone, so the game can
// play it again. Each simulation draws its randomness from its own seed and
// never from the game's generator, so drawing leaves a seeded match alone.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace sf {

class ParticleSystem;
struct Mat4;

/// One particle as the renderer draws it: a round billboard.
struct ParticleBillboard {
  Vec3 position;
  float size = 0;
  uint8_t rgba[4]{};
};

class ParticleSimulation {
 public:
  explicit ParticleSimulation(uint64_t seed) : random_(seed) {}

  /// Advances `dt` seconds of game time for `system`, placed by `nodeWorld`.
  void Step(ParticleSystem& system, const Mat4& nodeWorld, float dt);
  /// Appends the live particles, placed for a node now at `nodeOrigin`.
  void AppendBillboards(const ParticleSystem& system, Vec3 nodeOrigin,
                        std::vector<ParticleBillboard>& out) const;
  size_t AliveCount() const { return particles_.size(); }

 private:
  struct Particle {
    Vec3 position;  // world, or from the node's origin when the system follows its node
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0;
    Color color;
  };

  /// Emits `count` particles, or as many as the system's maximum leaves room for.
  void EmitMany(const ParticleSystem& system, const Mat4& nodeWorld, size_t count);
  void Emit(const ParticleSystem& system, const Mat4& nodeWorld);
  void Age(const ParticleSystem& system, float dt);

  Random random_;
  std::vector<Particle> particles_;
  bool wasPlaying_ = false;
  bool emitting_ = false;  // within the emission time of the current play
  float elapsed_ = 0;      // into the current play (or loop)
  float pending_ = 0;      // fractional particles owed to the emission rate
};

}  // namespace sf
