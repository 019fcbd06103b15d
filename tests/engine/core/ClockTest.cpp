// Game time and real time: the time scale, fixed physics steps of 0.02 s
// carved out of 1/60 s frames, and the cap on a stalled frame.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Clock.h"
#include "tests/engine/core/WorldFixture.h"

namespace sf::test {
namespace {

/// Counts the physics steps the world hands to its systems.
struct StepCounter : WorldSystem {
  int steps = 0;
  float lastDt = 0;
  void FixedStep(float dt) override {
    ++steps;
    lastDt = dt;
  }
};

class Clocks : public WorldFixture {
 protected:
  StepCounter physics;
  Probe& body = MakeProbe("Body");
  void SetUp() override { world.AddSystem(&physics); }
  void TearDown() override { world.RemoveSystem(&physics); }
  Clock& clock() { return world.GetClock(); }
};

TEST_F(Clocks, TimeScaleZeroFreezesGameTimeAndPhysicsButNotRealTime) {
  Frames(30);
  const double time = clock().Time(), realTime = clock().UnscaledTime();
  const int steps = physics.steps, fixedUpdates = body.fixedUpdates;
  clock().SetTimeScale(0);
  Frames(120);
  EXPECT_EQ(clock().Time(), time);
  EXPECT_EQ(clock().DeltaTime(), 0.0f);
  EXPECT_NEAR(clock().UnscaledTime() - realTime, 2.0, 1e-9);
  EXPECT_FLOAT_EQ(clock().UnscaledDeltaTime(), 1.0f / 60.0f);
  EXPECT_EQ(physics.steps, steps);
  EXPECT_EQ(body.fixedUpdates, fixedUpdates);
  clock().SetTimeScale(-2);  // counts as 0
  EXPECT_EQ(clock().TimeScale(), 0.0f);
}

TEST_F(Clocks, FixedStepsOfTwoHundredthsComeFiftyToASecondOfGameTime) {
  struct Row {
    const char* name;
    double frameSeconds;
    int frames;
    float timeScale;
    int expectedSteps;
    std::set<int> stepsPerFrame;  // how many steps one frame may carry
  };
  const Row rows[] = {
      {"1 s at 60 fps", 1.0 / 60.0, 60, 1, 50, {0, 1}},
      {"10 s at 60 fps", 1.0 / 60.0, 600, 1, 500, {0, 1}},
      {"60 s at 60 fps", 1.0 / 60.0, 3600, 1, 3000, {0, 1}},
      {"1 s at 30 fps", 1.0 / 30.0, 30, 1, 50, {1, 2}},
      {"2 s of real time at time scale 0.5", 1.0 / 60.0, 120, 0.5f, 50, {0, 1}},
      {"0.5 s of real time at time scale 2", 1.0 / 60.0, 30, 2.0f, 50, {1, 2}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    StepCounter counter;  // declared first: it must outlive the world it is added to
    World fresh;          // a clean accumulator
    fresh.AddSystem(&counter);
    fresh.GetClock().SetTimeScale(row.timeScale);
    std::set<int> seen;
    for (int i = 0; i < row.frames; ++i) {
      int before = counter.steps;
      fresh.Frame(row.frameSeconds);
      seen.insert(counter.steps - before);
    }
    EXPECT_EQ(counter.steps, row.expectedSteps);
    EXPECT_EQ(seen, row.stepsPerFrame);
    EXPECT_FLOAT_EQ(counter.lastDt, 0.02f);
  }
}

TEST_F(Clocks, FixedUpdateComesOncePerStep) {
  Frames(60);
  EXPECT_EQ(body.fixedUpdates, physics.steps);
  EXPECT_EQ(physics.steps, 50);
}

TEST_F(Clocks, AStalledFrameIsCappedInGameTimeOnly) {
  const double time = clock().Time(), realTime = clock().UnscaledTime();
  world.Frame(5.0);
  EXPECT_FLOAT_EQ(clock().DeltaTime(), 1.0f / 3.0f);
  EXPECT_NEAR(clock().Time() - time, 1.0 / 3.0, 1e-6);
  EXPECT_FLOAT_EQ(clock().UnscaledDeltaTime(), 5.0f);
  EXPECT_NEAR(clock().UnscaledTime() - realTime, 5.0, 1e-9);
  EXPECT_EQ(physics.steps, 16) << "a third of a second of physics, not five seconds";

  clock().SetMaximumDeltaTime(0.1f);
  world.Frame(2.0);
  EXPECT_FLOAT_EQ(clock().DeltaTime(), 0.1f);
  world.Frame(-1.0);  // a clock that went backwards is a frame of no time
  EXPECT_EQ(clock().DeltaTime(), 0.0f);
  EXPECT_EQ(clock().UnscaledDeltaTime(), 0.0f);
}

TEST_F(Clocks, GameAndRealTimeWaitsThroughStalledFrames) {
  uint64_t gameDone = 0, realDone = 0;
  body.StartRoutine(Delay(3.0f, [&] { gameDone = FrameCount(); }));
  body.StartRoutine(DelayRealtime(3.0f, [&] { realDone = FrameCount(); }));
  Frames(12, 1.0);
  EXPECT_EQ(realDone, 3u);
  EXPECT_EQ(gameDone, 9u) << "a third of a second of game time per stalled frame";
}

}  // namespace
}  // namespace sf::test
