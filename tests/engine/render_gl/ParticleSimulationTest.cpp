// Particle systems as the game drives them: a play bursts and emits for its
// duration, a one-shot play ends by itself once its particles are gone (and
// can then be played again), a loop goes on until stopped, stopped particles
// finish their lives, and the settings bound what is alive and where.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/gl/Mat4.h"
#include "engine/render/gl/ParticleSimulation.h"

namespace sf {
namespace {

class ParticleSimulationTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 1.0f / 60.0f;

  ParticleSimulationTest() : system(world.CreateNode("Fire").AddBehaviour<ParticleSystem>()) {
    system.duration = 0.5f;
    system.emissionRate = 60;
    system.startLifetime = 0.25f;
  }
  /// Steps `seconds` of game time in frames.
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kStep) simulation.Step(system, Mat4::Identity(), kStep);
  }
  std::vector<ParticleBillboard> Billboards(Vec3 nodeOrigin = {}) const {
    std::vector<ParticleBillboard> out;
    simulation.AppendBillboards(system, nodeOrigin, out);
    return out;
  }

  World world;
  ParticleSystem& system;
  ParticleSimulation simulation{42};
};

TEST_F(ParticleSimulationTest, AOneShotPlayEmitsForItsDurationThenStopsItselfAndCanPlayAgain) {
  system.burstCount = 10;
  system.Play();
  simulation.Step(system, Mat4::Identity(), kStep);
  EXPECT_EQ(simulation.AliveCount(), 11u) << "the burst and one frame of emission";
  Run(0.45f);
  EXPECT_TRUE(system.IsPlaying());
  Run(0.1f);
  EXPECT_TRUE(system.IsPlaying()) << "emission over, particles still alive";
  Run(0.3f);
  EXPECT_EQ(simulation.AliveCount(), 0u);
  EXPECT_FALSE(system.IsPlaying());

  system.Play();
  simulation.Step(system, Mat4::Identity(), kStep);
  EXPECT_EQ(simulation.AliveCount(), 11u);
}

TEST_F(ParticleSimulationTest, ALoopGoesOnUntilStoppedAndStoppedParticlesLiveOut) {
  system.loop = true;
  system.Play();
  Run(3.0f);
  EXPECT_TRUE(system.IsPlaying());
  EXPECT_NEAR(static_cast<double>(simulation.AliveCount()), 15.0, 2.0)
      << "60 a second living a quarter second";
  system.Stop();
  simulation.Step(system, Mat4::Identity(), kStep);
  EXPECT_GT(simulation.AliveCount(), 0u);
  Run(0.3f);
  EXPECT_EQ(simulation.AliveCount(), 0u);
}

TEST_F(ParticleSimulationTest, NeverHoldsMoreThanItsMaximumHoweverMuchIsAskedFor) {
  // Absurd settings must cost no more than the maximum: no loop over every particle owed.
  system.burstCount = 2'000'000'000;
  system.maxParticles = 100;
  system.emissionRate = 1e12f;
  system.startLifetime = 5;
  system.Play();
  Run(0.5f);
  EXPECT_EQ(simulation.AliveCount(), 100u);
}

TEST_F(ParticleSimulationTest, ParticlesStartInTheirShapeMoveAtTheirSpeedAndFadeAsTheyAge) {
  system.burstCount = 200;
  system.emissionRate = 0;
  system.shapeRadius = 0.5f;
  system.startSpeed = 2;
  system.speedRandomness = 0;
  system.coneAngle = 30;
  system.startLifetime = 1;
  system.startColor = {1, 0.5f, 0, 1};
  system.Play();
  simulation.Step(system, Mat4::Trs({3, 0, 0}, Quat::Identity(), {1, 1, 1}), 0);
  for (const ParticleBillboard& b : Billboards()) {
    EXPECT_LE(Distance(b.position, {3, 0, 0}), 0.5f + 1e-4f);
    EXPECT_EQ(b.rgba[3], 255);
  }
  simulation.Step(system, Mat4::Trs({3, 0, 0}, Quat::Identity(), {1, 1, 1}), 0.5f / 6);
  Run(0.5f - 0.5f / 6);
  for (const ParticleBillboard& b : Billboards()) {
    // Half a life at 2 units a second within 30 degrees of up: about 1 unit higher.
    EXPECT_GT(b.position.y, 0.8f - 0.5f);
    EXPECT_LT(b.position.y, 1.0f + 0.5f);
    EXPECT_NEAR(b.rgba[3], 128, 2) << "half way to the transparent end tint";
    EXPECT_NEAR(b.size, system.startSize * 0.65f, 1e-3f);
  }
}

TEST_F(ParticleSimulationTest, LocalParticlesFollowTheirNodeAndWorldOnesStayBehind) {
  system.burstCount = 20;
  system.emissionRate = 0;
  system.startSpeed = 0;
  system.shapeRadius = 0;
  system.startLifetime = 2;
  for (bool worldSpace : {true, false}) {
    SCOPED_TRACE(worldSpace ? "world space" : "follows the node");
    ParticleSimulation fresh(7);
    system.worldSpace = worldSpace;
    system.Stop();
    fresh.Step(system, Mat4::Identity(), kStep);
    system.Play();
    fresh.Step(system, Mat4::Identity(), kStep);
    std::vector<ParticleBillboard> out;
    fresh.AppendBillboards(system, {5, 0, 0}, out);  // the node has moved since
    ASSERT_EQ(out.size(), 20u);
    for (const ParticleBillboard& b : out) EXPECT_NEAR(b.position.x, worldSpace ? 0.0f : 5.0f, 1e-5f);
  }
}

}  // namespace
}  // namespace sf
