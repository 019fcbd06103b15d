// The drag joystick: finger travel since touch-down becomes the mover's local
// position, handed to the steering handler every pressed frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "game/combat/Joystick.h"
#include "game/match/MatchLinks.h"
#include "game/match/UiPress.h"
#include "tests/engine/core/Near.h"
#include "tests/support/ArenaFixture.h"

namespace sf {
namespace {

using test::Near;

// Script positions are in pixels while the joystick works in fractions of the screen, so this
// point is (0.5, 0.5), and 54 pixels across or 96 pixels up are each a travel of 0.1.
constexpr Vec2 kCentre{270, 480};  // the middle of the 540 x 960 test screen

// Sets up a joystick and a spinner node but leaves them unlinked: a test has to call Steer()
// before input counts, which lets one test look at the time before that.
class Steering : public test::ArenaFixture {
 protected:
  Joystick* joystick = nullptr;
  Node* spinner = nullptr;
  // The handler adds one entry per call, so the size also tells on how many frames steering ran.
  std::vector<Vec3> drags;  // the mover's local position at each OnDrag

  void SetUp() override {
    ArenaFixture::SetUp();
    game.Boot();
    World& world = game.GetWorld();
    joystick = &world.CreateNode("Joystick").AddBehaviour<Joystick>();
    spinner = &world.CreateNode("Spinner");
    spinner->SetPosition({3, 0.5f, -2});
    game.Step();  // every pending start has run: the handler below is the one in place
    Joystick::OnSwerve([this](Node& mover) { drags.push_back(mover.LocalPosition()); });
  }
  // The flag is static and outlives the fixture's world; left set, it would make the joystick
  // ignore presses in later tests.
  void TearDown() override { UiPress::buttonPressed = false; }
  ScriptedInput& Script() { return *game.GetWorld().Find<ScriptedInput>(); }
  Input& GetInput() { return *game.GetWorld().Find<Input>(); }
  Vec3 MoverAt() { return Joystick::Mover()->LocalPosition(); }
  // Goes through the SteeringInput lookup instead of `joystick`, so the tests also depend on the
  // joystick being registered under that interface.
  void Steer() { game.GetWorld().Find<SteeringInput>()->SteerTarget(*spinner); }
};

TEST_F(Steering, TheJoystickIsTheWorldsSteeringInputAndRidesOnItsTarget) {
  EXPECT_EQ(Joystick::Instance(), joystick);
  EXPECT_FALSE(GetInput().MultiTouchEnabled()) << "only the first finger counts";
  ASSERT_NE(Joystick::Mover(), nullptr);
  EXPECT_EQ(Joystick::Mover()->Parent(), &joystick->GetNode());
  Steer();
  game.Step();
  EXPECT_EQ(joystick->target.Get(), spinner);
  EXPECT_TRUE(Near(joystick->GetNode().Position(), spinner->Position()));
  spinner->SetPosition({-1, 0.5f, 4});
  game.Step();
  EXPECT_TRUE(Near(Joystick::Mover()->Position(), spinner->Position())) << "the mover rides along";

  // The mover is a child of this node, so it has to go too, and the static accessors must then
  // give null instead of a stale pointer.
  game.GetWorld().Destroy(&joystick->GetNode());
  game.Step();
  EXPECT_EQ(Joystick::Instance(), nullptr);
  EXPECT_EQ(Joystick::Mover(), nullptr);
  EXPECT_EQ(game.GetWorld().Find<SteeringInput>(), nullptr);
}

TEST_F(Steering, BeforeTheSpinnerExistsAllInputIsIgnored) {
  Script().Press(kCentre).MoveTo(kCentre + Vec2{100, 100});
  game.Step(2);
  EXPECT_FALSE(joystick->isPressed);
  EXPECT_TRUE(drags.empty());
  EXPECT_TRUE(Near(MoverAt(), Vec3::Zero()));
  Steer();
  Script().MoveTo(kCentre + Vec2{200, 100});
  game.Step();
  EXPECT_TRUE(drags.empty()) << "a finger that went down before has to lift and press again";
}

TEST_F(Steering, AFingerDownAndStillSteersEveryFrameWithTheMoverInTheCentre) {
  Steer();
  // One scripted entry is used up per frame: the touch and four idle frames make the five steps,
  // and each must call the handler although the finger never moves.
  Script().TouchBegin(0, kCentre).Idle(4);
  game.Step(5);
  ASSERT_EQ(drags.size(), 5u);
  for (Vec3 d : drags) EXPECT_TRUE(Near(d, Vec3::Zero()));
  EXPECT_TRUE(joystick->isPressed);
}

TEST_F(Steering, TheMoverIsTheFingersTravelInScreenFractionsAndCentresOnLift) {
  Steer();
  // Travel counts from touch-down, not from the previous frame: the last position gives 135/540 =
  // 0.25 and 96/960 = 0.1, and the screen's y lands on the mover's z.
  Script().Press(kCentre).MoveTo(kCentre + Vec2{100, 50}).MoveTo(kCentre + Vec2{135, 96});
  game.Step(3);
  EXPECT_TRUE(Near(MoverAt(), Vec3{0.25f, 0, 0.1f}))
      << "a quarter of the width right, a tenth of the height up";
  ASSERT_EQ(drags.size(), 3u);
  EXPECT_TRUE(Near(drags.back(), Vec3{0.25f, 0, 0.1f}));
  // Unlike the mover, this holds the finger's absolute place: 405/540 = 0.75 and 576/960 = 0.6.
  EXPECT_NEAR(joystick->lastMousePos.x, (270.0f + 135) / 540, 1e-6f);
  EXPECT_NEAR(joystick->lastMousePos.y, (480.0f + 96) / 960, 1e-6f);
  EXPECT_EQ(joystick->lastMousePos.z, 5.0f);

  Script().Release();
  game.Step();
  EXPECT_TRUE(Near(MoverAt(), Vec3::Zero())) << "back in the centre in the frame the finger lifts";
  EXPECT_FALSE(joystick->isPressed);
  EXPECT_EQ(drags.size(), 3u) << "no steering once lifted";

  // The press is off centre on purpose: from touch-down the travel is -54/540 = -0.1, whereas
  // measuring from the screen's middle would give -0.2.
  Script().Press(kCentre + Vec2{-54, 0}).MoveTo(kCentre + Vec2{-108, 0});
  game.Step(2);
  EXPECT_TRUE(Near(MoverAt(), Vec3{-0.1f, 0, 0})) << "a new drag starts from the centre";
}

TEST_F(Steering, TouchesSteerLikeTheMouseAndACancelledTouchIsNoRelease) {
  Steer();
  Script().TouchBegin(0, kCentre).TouchMove(0, kCentre + Vec2{54, 0});
  game.Step(2);
  EXPECT_TRUE(Near(MoverAt(), Vec3{0.1f, 0, 0}));
  Script().TouchCancel(0, kCentre + Vec2{54, 0});
  game.Step(2);
  EXPECT_TRUE(joystick->isPressed);
  // A full touch by another finger id, ending in a real lift, is what clears the press that the
  // cancel left standing.
  Script().TouchBegin(1, kCentre).TouchEnd(1, kCentre);
  game.Step(2);
  EXPECT_FALSE(joystick->isPressed);
  EXPECT_TRUE(Near(MoverAt(), Vec3::Zero()));
}

TEST_F(Steering, WithAimLockTheMoverStaysButTheHandlerStillRuns) {
  joystick->aimLock = true;
  Steer();
  Script().Press(kCentre).MoveTo(kCentre + Vec2{135, 96}).MoveTo(kCentre + Vec2{-50, 10});
  game.Step(3);
  EXPECT_EQ(drags.size(), 3u);
  for (Vec3 d : drags) EXPECT_TRUE(Near(d, Vec3::Zero()));
}

TEST_F(Steering, APressAndReleaseInOneFrameLeaveItReleasedAndCentred) {
  Steer();
  Script().Tap(kCentre + Vec2{100, 0});
  game.Step();
  EXPECT_FALSE(joystick->isPressed);
  EXPECT_TRUE(Near(MoverAt(), Vec3::Zero()));
  EXPECT_TRUE(drags.empty());
  // The idle frames show that the tap leaves no press behind that would start steering a frame
  // late.
  Script().Idle(2);
  game.Step(2);
  EXPECT_TRUE(drags.empty());
}

TEST_F(Steering, APressOnAControlIsNoGameTouch) {
  Steer();
  // Set after Steer() and before the press, so the flag is the only reason for the input to be
  // ignored.
  UiPress::buttonPressed = true;
  Script().Press(kCentre).MoveTo(kCentre + Vec2{100, 0});
  game.Step(2);
  EXPECT_FALSE(joystick->isPressed);
  EXPECT_TRUE(drags.empty());
  EXPECT_TRUE(Near(MoverAt(), Vec3::Zero()));
}

}  // namespace
}  // namespace sf
