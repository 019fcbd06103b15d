/*
 * Runs the particles of one system on the CPU. Step detects the start of a play by comparing
 * IsPlaying with the previous step, ages what is alive, and then emits what the rate owes;
 * AppendBillboards turns the result into sizes and colours without changing it. Both bursts and
 * the steady rate go through EmitMany, which enforces the system's maximum.
 */
#include "engine/render/gl/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ParticleSystem.h"
#include "engine/render/gl/Mat4.h"
#include "engine/render/gl/VertexColor.h"

namespace sf {

namespace {
// A stalled frame must not emit thousands of particles at once.
constexpr float kLongestStep = 0.1f;

/// Any unit vector perpendicular to `axis` (unit).
Vec3 Perpendicular(Vec3 axis) {
  // Crossing with a nearly parallel vector gives almost zero length, so an axis close to vertical
  // is crossed with Right instead of Up.
  const Vec3 other = std::fabs(axis.y) < 0.9f ? Vec3::Up() : Vec3::Right();
  return Cross(axis, other).Normalized();
}
}  // namespace

void ParticleSimulation::Step(ParticleSystem& system, const Mat4& nodeWorld, float dt) {
  dt = Clamp(dt, 0.0f, kLongestStep);
  // The lower bound keeps fmod below from dividing by zero.
  const float duration = std::max(system.duration, 0.001f);
  const bool playing = system.IsPlaying();
  if (playing && !wasPlaying_) {
    elapsed_ = 0;
    pending_ = 0;
    emitting_ = true;
    EmitMany(system, nodeWorld, static_cast<size_t>(std::max(0, system.burstCount)));
  }
  wasPlaying_ = playing;
  // Stopping ends the emission only; live particles play out their lifetimes.
  if (!playing) emitting_ = false;

  // Ageing before the rate emission lets those particles start at age 0. The opening burst above
  // is already aged by this step.
  Age(system, dt);

  if (emitting_) {
    const float before = elapsed_;
    elapsed_ += dt;
    float emitTime = dt;
    if (elapsed_ >= duration) {
      if (system.loop) {
        // With duration 1, a step of 0.05 from 0.98 wraps to 0.03. One burst is emitted per step,
        // even if the step spans several loops.
        elapsed_ = std::fmod(elapsed_, duration);
        EmitMany(system, nodeWorld, static_cast<size_t>(std::max(0, system.burstCount)));
      } else {
        // Only the part of the step inside the duration emits: from 0.98 to 1 that is 0.02 of a
        // 0.05 step.
        emitTime = duration - before;
        emitting_ = false;
      }
    }
    // At rate 30 a step of 0.05 owes 1.5 particles: one is emitted and 0.5 carried over, so the
    // next step emits two.
    pending_ += std::max(0.0f, system.emissionRate) * std::max(0.0f, emitTime);
    const float due = std::floor(pending_);
    pending_ -= due;
    EmitMany(system, nodeWorld, static_cast<size_t>(std::min(due, 1e7f)));
  }
  if (playing && !emitting_ && !system.loop && particles_.empty()) {
    system.Stop();
    // Without this, a play started again before the next step would not be seen as a new one.
    wasPlaying_ = false;
  }
}

void ParticleSimulation::EmitMany(const ParticleSystem& system, const Mat4& nodeWorld, size_t count) {
  const auto cap = static_cast<size_t>(std::max(0, system.maxParticles));
  // The comparison keeps the unsigned subtraction from wrapping when the maximum drops below the
  // live count. Particles that find no room are dropped, not owed.
  const size_t room = cap > particles_.size() ? cap - particles_.size() : 0;
  for (size_t i = std::min(count, room); i > 0; --i) Emit(system, nodeWorld);
}

void ParticleSimulation::Emit(const ParticleSystem& system, const Mat4& nodeWorld) {
  const float scale = nodeWorld.MaxAxisScale();
  Vec3 axis = nodeWorld.TransformDirection(Vec3::Up()).Normalized();
  if (axis.SqrLength() == 0) axis = Vec3::Up();
  const Vec3 u = Perpendicular(axis), v = Cross(axis, u);

  // A direction within the cone, spread evenly over its cap of the sphere.
  const float halfAngle = Clamp(system.coneAngle, 0.0f, 180.0f) * kDegToRad;
  // Equal steps of the cosine cover equal areas of a sphere: with a half angle of 90 degrees, a
  // random 0.5 gives cosine 0.5, or 60 degrees.
  const float cosTheta = Lerp(1.0f, std::cos(halfAngle), random_.Value());
  const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
  const float phi = random_.Value() * 2 * kPi;
  const Vec3 direction = axis * cosTheta + (u * std::cos(phi) + v * std::sin(phi)) * sinTheta;

  // A point in the ball of the shape radius (cube root: even by volume).
  Vec3 inBall{random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f)};
  // A random 0.125 gives half the radius, which encloses an eighth of the volume.
  inBall = inBall.Normalized() * std::cbrt(random_.Value()) * std::max(0.0f, system.shapeRadius) * scale;

  Particle p;
  // The offset is scaled but not turned with the node. AppendBillboards adds the node's origin
  // later for systems that follow it.
  p.position = system.worldSpace ? nodeWorld.TransformPoint(Vec3{}) + inBall : inBall;
  const float spread = Clamp01(system.speedRandomness);
  p.velocity = direction * (system.startSpeed * scale * (1 + spread * random_.Range(-1.0f, 1.0f)));
  p.lifetime = std::max(system.startLifetime, 0.001f);
  p.size = std::max(0.0f, system.startSize) * scale;
  p.color = system.startColor;
  particles_.push_back(p);
}

void ParticleSimulation::Age(const ParticleSystem& system, float dt) {
  const Vec3 fall{0, -system.gravity * dt, 0};
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += fall;
    // Uses the velocity just updated: from rest, with gravity 10 and a step of 0.1, it becomes -1
    // and the particle drops 0.1.
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSimulation::AppendBillboards(const ParticleSystem& system, Vec3 nodeOrigin,
                                          std::vector<ParticleBillboard>& out) const {
  const Color tint = system.endColorTint;
  for (const Particle& p : particles_) {
    const float t = Clamp01(p.age / p.lifetime);
    ParticleBillboard b;
    b.position = system.worldSpace ? p.position : nodeOrigin + p.position;
    // Size 2 with an end scale of 0.5 is 1.5 at half the lifetime.
    b.size = p.size * Lerp(1.0f, system.endSizeScale, t);
    const Color factor = Lerp(Color::White(), tint, t);
    PutBytes(b.rgba,
             Color{p.color.r * factor.r, p.color.g * factor.g, p.color.b * factor.b, p.color.a * factor.a});
    out.push_back(b);
  }
}

}  // namespace sf
