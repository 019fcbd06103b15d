// How bodies move: force modes, gravity, drag, constraints, teleports by
// moving the node, kinematic bodies, and a world frozen at time scale 0.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

namespace sf::test {
namespace {

using RigidbodyMotion = PhysicsFixture;

// Force and Acceleration are gathered until a step applies them over its 0.02 s, while Impulse and
// VelocityChange act at once. Mass divides only Force and Impulse: with mass 4, three pushes of 2
// give 6 * 0.02 / 4 = 0.03 m/s as Force and 6 / 4 = 1.5 m/s as Impulse.
TEST_F(RigidbodyMotion, ForceModesChangeVelocityAtOnceOrAtTheNextStep) {
  struct Row {
    ForceMode mode;
    float mass;
    float beforeStep;  // velocity after three pushes of 2 N (or 2 m/s...) and no step
    float afterStep;   // after the step that follows
  };
  // Three pushes of 2 along X; a step is 0.02 s.
  const Row rows[] = {
      {ForceMode::Force, 1, 0, 3 * 2 * 0.02f / 1},
      {ForceMode::Force, 4, 0, 3 * 2 * 0.02f / 4},
      {ForceMode::Acceleration, 1, 0, 3 * 2 * 0.02f},
      {ForceMode::Acceleration, 4, 0, 3 * 2 * 0.02f},
      {ForceMode::Impulse, 1, 3 * 2.0f / 1, 3 * 2.0f / 1},
      {ForceMode::Impulse, 4, 3 * 2.0f / 4, 3 * 2.0f / 4},
      {ForceMode::VelocityChange, 1, 3 * 2.0f, 3 * 2.0f},
      {ForceMode::VelocityChange, 4, 3 * 2.0f, 3 * 2.0f},
  };
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(row.mode) << ", mass " << row.mass);
    const int i = n++;
    // Balls from earlier rows drift on along X at up to 6 m/s; the gap of 10 keeps them from
    // reaching the next ball while the test lasts.
    Node& node = Ball("Ball" + std::to_string(i), {10.0f * static_cast<float>(i), 50, 0}, 0.5f, row.mass);
    Rigidbody& body = Body(node);
    body.useGravity = false;
    Steps(1);

    // Pushed over three frames in which no step runs (time scale 0), then one step.
    world.GetClock().SetTimeScale(0);
    for (int push = 0; push < 3; ++push) {
      body.AddForce({2, 0, 0}, row.mode);
      // Frames, not Steps: at time scale 0 the step count stands still, and Steps would fail its
      // own check.
      Frames(1);
    }
    EXPECT_NEAR(body.Velocity().x, row.beforeStep, 1e-5f);
    world.GetClock().SetTimeScale(1);
    Steps(1);
    EXPECT_NEAR(body.Velocity().x, row.afterStep, 1e-5f);
    Steps(1);  // what was gathered is spent: the next step adds nothing
    EXPECT_NEAR(body.Velocity().x, row.afterStep, 1e-5f);

    // The same pushes, each followed by a step, add up to the same velocity change.
    body.SetVelocity({});
    // For Force with mass 4 each step now adds 2 * 0.02 / 4 = 0.01 m/s, which makes the same 0.03
    // after three.
    for (int push = 0; push < 3; ++push) {
      body.AddForce({2, 0, 0}, row.mode);
      Steps(1);
    }
    EXPECT_NEAR(body.Velocity().x, row.afterStep, 1e-5f);
    EXPECT_EQ(body.Velocity().y, 0.0f);
  }
}

TEST_F(RigidbodyMotion, GravityAcceleratesFreeBodiesAndCanBeChangedOrIgnored) {
  Rigidbody& falling = Body(Ball("Falling", {0, 100, 0}));
  Rigidbody& floating = Body(Ball("Floating", {10, 100, 0}));
  floating.useGravity = false;
  EXPECT_EQ(physics.Gravity(), (Vec3{0, -9.81f, 0}));
  Steps(10);
  // One step: v += g dt, then x += v dt.
  EXPECT_NEAR(falling.Velocity().y, -9.81f * 10 * kStep, 1e-4f);
  // Velocity is updated before position, so step k moves the ball by k * g * dt * dt, and 1 + 2 +
  // ... + 10 = 55. That is a drop of about 0.216 m; updating position first would give 45 instead
  // of 55.
  EXPECT_NEAR(falling.Position().y, 100 - 9.81f * kStep * kStep * 55, 1e-3f);
  EXPECT_EQ(floating.Velocity(), Vec3::Zero());
  EXPECT_EQ(floating.Position(), (Vec3{10, 100, 0}));

  // The new gravity replaces the old one: five steps add 5 * 0.02 = 0.1 m/s along X, while the
  // fall speed gained so far stays as it was.
  physics.SetGravity({1, 0, 0});
  const Vec3 before = falling.Velocity();
  Steps(5);
  EXPECT_NEAR(falling.Velocity().x, 5 * kStep, 1e-5f);
  EXPECT_NEAR(falling.Velocity().y, before.y, 1e-5f);
  EXPECT_EQ(floating.Velocity(), Vec3::Zero());
}

TEST_F(RigidbodyMotion, DragSlowsLinearAndAngularVelocityEveryStep) {
  struct Row {
    float drag, angularDrag;
  };
  const Row rows[] = {{0, 0}, {1, 2}, {5, 0.5f}};
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "drag " << row.drag << ", angular drag " << row.angularDrag);
    const int i = n++;
    // The balls move along X, so they are spaced along Z to keep out of each other's way.
    Rigidbody& body = Body(Ball("Ball" + std::to_string(i), {0, 50, 20.0f * static_cast<float>(i)}));
    body.useGravity = false;
    body.drag = row.drag;
    body.angularDrag = row.angularDrag;
    body.SetVelocity({10, 0, 0});
    body.SetAngularVelocity({0, 5, 0});
    Steps(10);
    // Each step divides the velocity by 1 + drag * dt. Drag 5 gives 1.1 per step, so 10 m/s falls
    // to about 3.86 after ten steps; the row with zero drag has to keep its full speed.
    EXPECT_NEAR(body.Velocity().x, 10 / std::pow(1 + row.drag * kStep, 10.0f), 1e-3f);
    EXPECT_NEAR(body.AngularVelocity().y, 5 / std::pow(1 + row.angularDrag * kStep, 10.0f), 1e-3f);
  }
}

TEST_F(RigidbodyMotion, ConstraintsFreezeWhatTheySay) {
  struct Row {
    RigidbodyConstraints constraints;
    bool moves, turns;
  };
  const Row rows[] = {
      {RigidbodyConstraints::None, true, true},
      {RigidbodyConstraints::FreezePosition, false, true},
      {RigidbodyConstraints::FreezeRotation, true, false},
      {RigidbodyConstraints::FreezeAll, false, false},
  };
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "constraints " << static_cast<int>(row.constraints));
    const Vec3 start{20.0f * static_cast<float>(n), 50, 0};
    Node& node = Ball("Ball" + std::to_string(n++), start);
    Rigidbody& body = Body(node);
    body.constraints = row.constraints;
    // Positions are read after one step, so a free ball has already begun to fall, and the checks
    // compare against that state rather than the start.
    Steps(1);
    const Vec3 placed = node.Position();
    const Quat turned = node.Rotation();
    body.SetVelocity({3, 0, 0});
    // Together with SetVelocity, the impulse and the force cover the ways in which linear motion
    // can get in: set directly, pushed at once, and gathered for the step. A frozen position has
    // to hold against the three of them and against gravity.
    body.AddForce({0, 0, 2}, ForceMode::Impulse);
    body.AddForce({0, 0, 50}, ForceMode::Force);
    body.SetAngularVelocity({0, 4, 0});
    Steps(10);
    EXPECT_EQ(node.Position() != placed, row.moves);
    // At 4 rad/s, ten steps turn a free ball by up to 0.8 rad, or about 46 degrees, so the limit
    // of 1 only filters out rounding noise.
    EXPECT_EQ(Angle(node.Rotation(), turned) > 1, row.turns);
    EXPECT_EQ(body.Velocity() != Vec3::Zero(), row.moves);
    EXPECT_EQ(body.AngularVelocity() != Vec3::Zero(), row.turns);
    if (row.moves) {
      EXPECT_LT(node.Position().y, placed.y);  // gravity still pulls
    }
  }
}

TEST_F(RigidbodyMotion, SettingTheNodePositionTeleportsTheBodyAndKeepsItsVelocity) {
  Node& node = Ball("Ball", {0, 50, 0});
  Rigidbody& body = Body(node);
  Steps(10);
  // About -1.96 m/s after ten steps. The teleport has to keep it, so the next step reaches about
  // -2.16 m/s and lowers the ball from 80 by roughly 0.043.
  const float speed = body.Velocity().y;
  node.SetPosition({5, 80, 5});
  Steps(1);
  EXPECT_NEAR(node.Position().x, 5, 1e-5f);
  EXPECT_NEAR(node.Position().z, 5, 1e-5f);
  EXPECT_NEAR(node.Position().y, 80 + (speed - 9.81f * kStep) * kStep, 1e-4f);
  EXPECT_NEAR(body.Velocity().y, speed - 9.81f * kStep, 1e-4f);
}

TEST_F(RigidbodyMotion, MovingAStaticColliderMovesItInTheSimulation) {
  Node& ground = Ground("Ground");
  Node& ball = Ball("Ball", {0, 0.5f, 0});
  Seconds(1);
  EXPECT_NEAR(ball.Position().y, 0.5f, 0.02f);
  // At y = -0.5 the top face stays at height 0, so only the sideways move takes the support away.
  ground.SetPosition({100, -0.5f, 0});  // pulled away from under the ball
  Seconds(1);
  // Falling from 0.5 to -3 takes about 0.85 s of the one second, so the resting ball has to notice
  // the loss almost at once.
  EXPECT_LT(ball.Position().y, -3);
}

TEST_F(RigidbodyMotion, AKinematicBodyFollowsMovePositionAndPushesDynamicBodies) {
  Ground("Ground");
  Node& ball = Ball("Ball", {0, 0.5f, 0});
  Node& pusher = world.CreateNode("Pusher");
  pusher.SetPosition({-3, 0.5f, 0});
  pusher.AddBehaviour<BoxCollider>();
  Rigidbody& kinematic = pusher.AddBehaviour<Rigidbody>();
  // Set before the first step, so gravity never gets to move the pusher.
  kinematic.isKinematic = true;
  Steps(5);
  for (int i = 1; i <= 60; ++i) {
    // Targets are computed from the start, not from the current position, so errors do not add up.
    // Sixty moves of 0.05 m cover the 3 m to x = 0 at 2.5 m/s.
    kinematic.MovePosition({-3 + 0.05f * static_cast<float>(i), 0.5f, 0});
    Steps(1);
  }
  EXPECT_NEAR(pusher.Position().x, 0, 1e-5f);  // nothing pushes a kinematic body back
  EXPECT_NEAR(pusher.Position().y, 0.5f, 1e-5f);
  // The pusher's front face ends at 0.5 and the ball's radius is 0.5, so a ball still ahead of it
  // has its centre near 1 or beyond.
  EXPECT_GT(ball.Position().x, 0.9f);  // the ball was shoved ahead of it
}

TEST_F(RigidbodyMotion, FieldsChangedAtRunTimeApplyFromTheNextStep) {
  Node& node = Ball("Ball", {0, 50, 0});
  Rigidbody& body = Body(node);
  Steps(5);
  body.isKinematic = true;  // held in the air: gravity and forces no longer move it
  body.AddForce({5, 0, 0}, ForceMode::VelocityChange);
  Steps(5);
  // Read a few steps after the switch, so the comparison covers only the time when the body is
  // already held.
  const Vec3 held = node.Position();
  Steps(5);
  EXPECT_EQ(node.Position(), held);
  body.isKinematic = false;
  body.useGravity = false;
  body.mass = 2;
  body.AddForce({4, 0, 0}, ForceMode::Impulse);
  Steps(1);
  // An impulse of 4 on mass 2 gives 2 m/s; the old mass of 1 would give 4. The push of 5 m/s made
  // while kinematic must not come back either, or this would read 7.
  EXPECT_NEAR(body.Velocity().x, 2, 1e-4f);  // the new mass
  // The fall speed from before the hold must not return: at almost 1 m/s, a single step would
  // lower the ball by about 0.02.
  EXPECT_NEAR(node.Position().y, held.y, 1e-3f);
  node.GetBehaviour<SphereCollider>()->radius = 2;  // a bigger ball now rests higher
  Ground("Ground", {0, 0, 0});
  // With radius 2 the ball's underside starts at y = 1, clear of the new ground. Clearing the
  // velocity next lets it drop straight down.
  node.SetPosition({0, 3, 0});
  body.SetVelocity({});
  body.useGravity = true;
  Seconds(2);
  EXPECT_NEAR(node.Position().y, 2, 0.02f);
}

TEST_F(RigidbodyMotion, AtTimeScaleZeroNothingSteps) {
  Ground("Ground");
  Node& ball = Ball("Ball", {0, 5, 0});
  ContactLog& log = Log(ball);
  // Ten steps give the ball some speed, so the freeze is tested on a moving body.
  Steps(10);
  world.GetClock().SetTimeScale(0);
  const Vec3 position = ball.Position();
  const Vec3 velocity = Body(ball).Velocity();
  const uint64_t steps = physics.Stats().steps;
  // Five seconds' worth of frames: the ball needs about one second to land, so any stepping here
  // would show up as an enter.
  Frames(300);
  EXPECT_EQ(physics.Stats().steps, steps);
  EXPECT_EQ(ball.Position(), position);
  EXPECT_EQ(Body(ball).Velocity(), velocity);
  EXPECT_TRUE(log.enters.empty());
  world.GetClock().SetTimeScale(1);
  Seconds(2);
  EXPECT_EQ(log.enters.size(), 1u);  // and it lands once time runs again
}

}  // namespace
}  // namespace sf::test
