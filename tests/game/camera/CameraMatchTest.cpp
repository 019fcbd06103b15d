// The camera during a match: the blend to the match view, the follow and
// where it lets go, pull-backs (the same at every frame timing), the three
// shakes, the won orbit, and
// everything standing still while the game's time scale is 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "tests/game/camera/CameraFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/FrameTimings.h"

namespace sf::test {
namespace {

// Pull-backs and shakes are measured on the camera's local position, and the follow on the rig's
// world position, so a rig that is still moving does not disturb a camera reading.
class CameraMatchTest : public CameraFixture {
 protected:
  /// A later mission's menu, then play: the camera is in the match view on a spinner at `at`.
  void PlayOnSpinnerAt(Vec3 at = {0, 0.5f, 0}) {
    BootAtMission(3);
    // The spinner must stand at `at` before play begins: callers rely on the rig being there
    // already, as the follow test does when it measures its gap from that point.
    FollowSpinnerAt(at);
    BeginPlay();
  }
  /// How far the camera has moved back along its own view since `from` (its local position).
  float PulledBackSince(Vec3 from) {
    // The local rotation gives the view direction in the space of the local position, so `from`
    // must be a local position too. Only movement along the view counts: sideways drift adds
    // nothing and a move forwards comes out negative.
    Vec3 back = -(CameraNode().LocalRotation() * Vec3::Forward());
    return Dot(CameraNode().LocalPosition() - from, back);
  }
};

TEST_F(CameraMatchTest, PlayBlendsTheMenuOrbitIntoTheMatchViewOfTheDefaultTuning) {
  BootAtMission(3);
  game.RunFor(1.3);  // the orbit has turned the rig
  // The rig has to be visibly turned first, or the blend would have no orbit to undo and the check
  // of the match view would prove little.
  ASSERT_GT(Angle(Root().Rotation(), Quat::Identity()), 10.0f);
  GameManager::Tutorial();
  EXPECT_FALSE(Control().rotate);
  game.RunFor(Control().animDur + 0.05);
  ExpectMatchView();

  // 14 up and 10 behind the followed point, pitched down 55 degrees.
  ExpectNear(CameraNode().Position() - Root().Position(), {0, 14, -10}, 1e-3f, "the camera from the rig");
  float pitch = kMatchPitch * kDegToRad;
  // A view pitched down by p points along (0, -sin p, cos p); for 55 degrees that is about (0,
  // -0.82, 0.57).
  ExpectNear(CameraNode().Forward(), {0, -std::sin(pitch), std::cos(pitch)}, 1e-4f, "the view direction");
}

TEST_F(CameraMatchTest, PlaySetsBothSizesOfTheWater) {
  BootAtMission(3);
  GameManager::Tutorial();
  // No frame runs between the call and these checks, so the sizes have to be set by the call
  // itself and not in the course of the blend.
  EXPECT_EQ(Control().water->waveSize, 40);
  EXPECT_EQ(Control().water->rippleSize, 40);
}

TEST_F(CameraMatchTest, AnOutOfRangeRemoteFieldOfViewGivesTheDefaultViewWithALogLine) {
  BootAtMission(3);
  LogCapture log;
  CompleteFetch({{K::RemoteConfig::camFov, 0}});
  BeginPlay();
  EXPECT_TRUE(
      log.Contains("Remote value of 'camFov' is 0, outside 20 to 120; using the built-in default 70"));
  EXPECT_NEAR(MainCamera().fieldOfView, 70, 1e-4f);
  ExpectNear(CameraNode().LocalPosition(), kMatchCameraPosition, 1e-3f, "the camera");
}

TEST_F(CameraMatchTest, TheRigClosesAShareOfTheGapEveryPhysicsStep) {
  PlayOnSpinnerAt({0, 0.5f, 0});
  spinner->SetPosition({8, 0.5f, 4});
  double began = GetClock().Time();
  game.RunFor(0.1);
  // Steps are counted from the time that really passed, since a run of whole frames can end past
  // 0.1 s. Rounding keeps a quotient of 4.9999 from being cut to 4 steps.
  int steps = static_cast<int>(std::lround((GetClock().Time() - began) / GetClock().FixedDeltaTime()));
  float share = Clamp01(GetClock().FixedDeltaTime() * Control().smoothSpeed);
  Vec3 gap = Vec3{8, 0.5f, 4} - Vec3{0, 0.5f, 0};
  // Each step leaves (1 - share) of the gap, so n steps leave that factor to the power n. With a
  // share of 0.1 and 5 steps, 0.59 of the gap remains and the rig's x is about 8 - 8 * 0.59 =
  // 3.28.
  Vec3 expected = Vec3{8, 0.5f, 4} - gap * std::pow(1 - share, static_cast<float>(steps));
  ExpectNear(Root().Position(), expected, 0.05f, "the rig");
  game.RunFor(2.0);
  ExpectNear(Root().Position(), {8, 0.5f, 4}, 0.01f, "the rig after two seconds");
}

struct FollowHeight {
  float height;
  // The bound itself belongs to the followed side: -0.5 still follows and -0.6 does not.
  bool followed;
};
// GoogleTest finds this overload by the row's type and prints the height in failure messages
// instead of the raw bytes.
void PrintTo(const FollowHeight& row, std::ostream* os) { *os << "height " << row.height; }

class FollowFloor : public CameraMatchTest, public ::testing::WithParamInterface<FollowHeight> {};

// Below -0.5 the spinner is falling off the platform: the camera stays at the
// last followed point and pull-backs stop moving it.
TEST_P(FollowFloor, TheRigLetsGoOfASpinnerBelowHalfAUnit) {
  const FollowHeight row = GetParam();
  PlayOnSpinnerAt({4, 0.5f, 3});
  Vec3 dropTo{9, row.height, 9};
  spinner->SetPosition(dropTo);
  Vec3 cameraAt = CameraNode().LocalPosition();
  Control().ZoomOut(2);
  game.RunFor(2.0);
  if (row.followed) {
    ExpectNear(Root().Position(), dropTo, 0.05f, "the rig");
    // ZoomOut(2) runs at 2 * 5 + 6 = 16 units a second for 0.2 s, about 3.2 units, so 2 is passed
    // with room to spare.
    EXPECT_GT(PulledBackSince(cameraAt), 2.0f);
  } else {
    // Letting go means not moving at all, hence a far tighter tolerance than the followed case,
    // which allows for a remainder of the gap.
    ExpectNear(Root().Position(), {4, 0.5f, 3}, 1e-5f, "the rig");
    ExpectNear(CameraNode().LocalPosition(), cameraAt, 1e-5f, "the camera");
  }
}

// Test names may hold only letters, digits and underscores, so a height such as -0.4 cannot be one
// and the row's index is used.
INSTANTIATE_TEST_SUITE_P(Heights, FollowFloor,
                         ::testing::Values(FollowHeight{0.5f, true}, FollowHeight{-0.4f, true},
                                           FollowHeight{-0.5f, true}, FollowHeight{-0.6f, false}),
                         [](const auto& testInfo) { return "Row" + std::to_string(testInfo.index); });

TEST_F(CameraMatchTest, ASecondPullBackReplacesTheFirstAndLastsItsOwnFifthOfASecond) {
  PlayOnSpinnerAt();
  Vec3 rest = CameraNode().LocalPosition();
  Control().ZoomOut(1);
  EXPECT_TRUE(Control().zoomOut);
  EXPECT_EQ(Control().speed, 11);
  game.RunFor(0.1);
  Control().ZoomOut(3);
  EXPECT_EQ(Control().speed, 21);
  // Now 0.25 s after the first call and 0.15 s after the second: the first end, due at 0.2 s,
  // would have shown by now, while the second is due at 0.3 s.
  game.RunFor(0.15);
  EXPECT_TRUE(Control().zoomOut) << "the first pull-back's end was cancelled";
  game.RunFor(0.1);
  EXPECT_FALSE(Control().zoomOut) << "over 0.2 s after the second call";
  float moved = PulledBackSince(rest);
  // 0.1 s at speed 11 and 0.2 s at speed 21 make 1.1 + 4.2 = 5.3. The tolerance leaves room for
  // one physics step more or less, 21 * 0.02 = 0.42.
  EXPECT_NEAR(moved, 11 * 0.1f + 21 * 0.2f, 0.5f);
  ExpectNear(CameraNode().LocalPosition(), rest + (-(CameraNode().LocalRotation() * Vec3::Forward())) * moved,
             1e-3f, "the camera, straight back along its view");
  game.RunFor(1.0);
  EXPECT_NEAR(PulledBackSince(rest), moved, 1e-4f) << "a pull-back stays until the next blend";
}

class CameraPullBackAtFrameRates : public CameraMatchTest,
                                   public ::testing::WithParamInterface<FrameTimes> {};

TEST_P(CameraPullBackAtFrameRates, APullBackMovesItsFifthOfASecondAtItsSpeed) {
  PlayOnSpinnerAt();
  FrameFeed frames(GetParam());
  for (int value : {1, 4}) {
    SCOPED_TRACE(value);
    // Read afresh for each value because a pull-back stays in place; measured from the first rest,
    // the second distance would include the first one.
    Vec3 rest = CameraNode().LocalPosition();
    Control().ZoomOut(value);
    const double calledAt = GetClock().Time();
    while (GetClock().Time() - calledAt < 0.5) frames.Step(game.GetApp());
    EXPECT_FALSE(Control().zoomOut);
    // The distances are 11 * 0.2 = 2.2 and 26 * 0.2 = 5.2. A single step too many or too few is at
    // least 0.22, so the tolerance catches it at every timing.
    EXPECT_NEAR(PulledBackSince(rest), (value * 5 + 6) * 0.2f, 1e-3f) << "10 physics steps at its speed";
  }
}

INSTANTIATE_TEST_SUITE_P(FrameTimings, CameraPullBackAtFrameRates, ::testing::ValuesIn(PlayerFrameTimes()),
                         CaseName());

struct ShakeKind {
  const char* name;
  // A member of MatchCamera, whose ShakeLong and ShakeHard are named differently from the
  // LongShake and HardShake that other tests call on Control().
  void (MatchCamera::*call)();
  float duration;
  float strength;
};
void PrintTo(const ShakeKind& kind, std::ostream* os) { *os << kind.name; }

class CameraShake : public CameraMatchTest, public ::testing::WithParamInterface<ShakeKind> {};

TEST_P(CameraShake, ShakesWithinItsStrengthForItsDurationThenReturnsToRest) {
  const ShakeKind& kind = GetParam();
  PlayOnSpinnerAt();
  Vec3 rest = CameraNode().LocalPosition();
  MatchCamera* link = game.GetWorld().Find<MatchCamera>();
  // The camera found through the world must be the one being measured. The assertion also ends the
  // test before a null link is called through.
  ASSERT_EQ(link, static_cast<MatchCamera*>(&Control()));
  (link->*kind.call)();

  double began = GetClock().Time();
  float widest = 0, lateOffset = 0;
  while (GetClock().Time() - began < kind.duration * 0.8) {
    game.Step();
    Vec3 offset = CameraNode().LocalPosition() - rest;
    // The strength bounds each axis by itself, not the length: 0.4 on all three axes is within
    // bounds although the offset is 0.69 long.
    widest = std::max({widest, std::fabs(offset.x), std::fabs(offset.y), std::fabs(offset.z)});
    lateOffset = offset.Length();
  }
  EXPECT_LE(widest, kind.strength + 1e-4f) << "no axis strays past the strength";
  EXPECT_GT(widest, kind.strength * 0.3f) << "the camera did shake";
  EXPECT_GT(lateOffset, 0.0f) << "still shaking at 80% of the duration";
  game.RunFor(kind.duration * 0.2 + 0.1 + 0.05);
  ExpectNear(CameraNode().LocalPosition(), rest, 1e-4f, "the camera after the shake");
}

INSTANTIATE_TEST_SUITE_P(Kinds, CameraShake,
                         ::testing::Values(ShakeKind{"Shake", &MatchCamera::Shake, 0.3f, 0.4f},
                                           ShakeKind{"LongShake", &MatchCamera::ShakeLong, 2.0f, 0.4f},
                                           ShakeKind{"HardShake", &MatchCamera::ShakeHard, 0.5f, 0.6f}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(CameraMatchTest, APullBackDuringAShakeIsTakenBackWithIt) {
  PlayOnSpinnerAt();
  Vec3 rest = CameraNode().LocalPosition();
  Control().Shake();
  game.RunFor(0.1);
  Control().ZoomOut(2);
  game.RunFor(0.5);
  EXPECT_FALSE(Control().zoomOut);
  // The shake ends 0.3 s after its start and puts the camera back at this saved position, which
  // drops the 3.2 units the pull-back would otherwise have left.
  ExpectNear(Control().cachedPosition, rest, 1e-5f, "the saved rest position");
  ExpectNear(CameraNode().LocalPosition(), rest, 1e-4f, "the camera");
}

TEST_F(CameraMatchTest, OverlappingShakesLeaveTheCameraAtItsRestPosition) {
  PlayOnSpinnerAt();
  Vec3 rest = CameraNode().LocalPosition();
  Control().LongShake();
  game.RunFor(0.5);
  Control().Shake();
  game.RunFor(0.2);
  // The shakes run from 0 to 2.0 s, 0.5 to 0.8 s and 0.7 to 1.2 s. Each later one starts while the
  // camera may be displaced, and that displaced place must not become the new rest position.
  Control().HardShake();
  game.RunFor(2.2);
  ExpectNear(CameraNode().LocalPosition(), rest, 1e-4f, "the camera after every shake");
}

TEST_F(CameraMatchTest, AWonMatchOrbitsWithTheGimbalTiltingAndLoweringAndTheViewNarrowing) {
  PlayOnSpinnerAt();
  GameManager::Instance()->SetGameState(GameState::Won);
  EXPECT_TRUE(Control().rotate);
  double began = GetClock().Time();
  game.RunFor(1.0);
  float elapsed = static_cast<float>(GetClock().Time() - began);
  EXPECT_LT(Angle(Root().Rotation(), Quat::AngleAxis(20 * elapsed, Vec3::Up())), 0.05f);
  // At 2.05 s the 2 s lowering is complete while the 4 s tilt is not, which tells the two
  // durations apart.
  game.RunFor(1.05);
  EXPECT_NEAR(Gimbal().LocalPosition().y, -2, 1e-4f) << "lowered in 2 s";
  EXPECT_GT(DegreesFrom(Gimbal().LocalRotation(), {-15, 0, 0}), 0.5f) << "still tilting";
  EXPECT_GT(MainCamera().fieldOfView, 40.5f) << "still narrowing";
  game.RunFor(2.0);
  EXPECT_LT(DegreesFrom(Gimbal().LocalRotation(), {-15, 0, 0}), 0.05f) << "tilted in 4 s";
  EXPECT_NEAR(MainCamera().fieldOfView, 40, 1e-4f);
  EXPECT_NEAR(Gimbal().LocalPosition().x, 0, 1e-6f);
  EXPECT_NEAR(Gimbal().LocalPosition().z, 0, 1e-6f);
}

// At time scale 0 the orbit, the follow, a pull-back and a shake all wait;
// they carry on once time runs again.
TEST_F(CameraMatchTest, EverythingWaitsWhileTheTimeScaleIsZero) {
  BootAtMission(3);  // the menu orbit is on
  FollowSpinnerAt({0, 0.5f, 0});
  spinner->SetPosition({6, 0.5f, 6});
  Vec3 rigAt = Root().Position();
  Quat rigTurn = Root().Rotation();
  Vec3 cameraAt = CameraNode().LocalPosition();
  GetClock().SetTimeScale(0);
  Control().ZoomOut(4);
  Control().HardShake();
  // Game time stands still at scale 0, so the wait has to be measured in real time.
  game.RunRealtime(1.0);
  ExpectNear(Root().Position(), rigAt, 0, "the rig");
  EXPECT_EQ(Root().Rotation(), rigTurn) << "the orbit waits";
  ExpectNear(CameraNode().LocalPosition(), cameraAt, 0, "the camera");
  EXPECT_TRUE(Control().zoomOut) << "the pull-back's end waits too";

  GetClock().SetTimeScale(1);
  game.RunFor(1.0);
  EXPECT_FALSE(Control().zoomOut);
  EXPECT_GT(Distance(Root().Position(), rigAt), 1.0f);
  EXPECT_GT(Angle(Root().Rotation(), rigTurn), 10.0f);
}

}  // namespace
}  // namespace sf::test
