// The camera in the menu: the first mission's intro and how a remote fetch
// restarts it (only while the menu is shown), the menu of later missions, and
// remote intro poses that cannot be read.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "tests/game/camera/CameraFixture.h"

namespace sf::test {
namespace {

// Boots the scene at a chosen mission, lets the menu camera run for measured times and compares
// its pose with the expected one. On mission 1 an intro made of three tweens tilts the rig and
// moves the camera while it looks straight down; later missions orbit instead. CompleteFetch
// delivers remote values at a chosen moment, which makes the control reread its intro pose and
// restart the intro only if the menu still shows it. Starting play stops the intro tweens and
// blends to the match view. The rig, gimbal and camera are nested, so their local poses are
// checked separately.
constexpr Vec3 kStraightDown{90, 0, 0};

using CameraIntroTest = CameraFixture;

// The two parts of the intro have different lengths: the tilt takes 1 s and the camera's move 5 s.
// Sampling at 1.05 s and again at 5.05 s tells them apart, with a little slack for whole frames.
TEST_F(CameraIntroTest, FirstMissionLiftsTheDownwardCameraToTheIntroPose) {
  BootAtMission(1);
  EXPECT_FALSE(Control().rotate);
  // Checked right after the first frame: the camera already faces down and does not turn towards
  // it during the move.
  EXPECT_LT(DegreesFrom(CameraNode().LocalRotation(), kStraightDown), 0.05f);
  game.RunFor(1.05);
  EXPECT_LT(DegreesFrom(Root().LocalRotation(), {-45, 0, 0}), 0.05f) << "the rig tilts in 1 s";
  EXPECT_LT(DegreesFrom(Gimbal().LocalRotation(), {0, 0, 0}), 0.05f);
  EXPECT_GT(Distance(CameraNode().LocalPosition(), {0, 40, 0}), 1.0f) << "the camera is still on its way";
  game.RunFor(4.0);
  ExpectNear(CameraNode().LocalPosition(), {0, 40, 0}, 1e-3f, "the camera after 5 s");
  EXPECT_LT(DegreesFrom(CameraNode().LocalRotation(), kStraightDown), 0.05f) << "it looked down all the way";
}

TEST_F(CameraIntroTest, AFetchInTheMenuRestartsTheIntroFromWhereItIsWithTheFetchedPose) {
  BootAtMission(1);
  game.RunFor(2.0);
  Vec3 before = CameraNode().LocalPosition();
  // The control's field is given a new tween on restart, so this copy of the reference is needed
  // to ask about the old one.
  TweenRef firstMove = Control().tween2;
  ASSERT_TRUE(firstMove.IsActive());

  CompleteFetch({{K::RemoteConfig::initCamPos, "0,30,8"}, {K::RemoteConfig::initCamAngle, "-30,0,0"}});
  EXPECT_FALSE(firstMove.IsActive()) << "the first intro was stopped";
  ASSERT_TRUE(Control().tween1.IsActive());
  ASSERT_TRUE(Control().tween2.IsActive());
  ASSERT_TRUE(Control().tween3.IsActive());
  EXPECT_LT(DegreesFrom(CameraNode().LocalRotation(), kStraightDown), 0.05f);
  // CompleteFetch runs one frame, so the new move has already advanced slightly; the tolerance
  // allows that but not a jump.
  EXPECT_LT(Distance(CameraNode().LocalPosition(), before), 0.2f)
      << "no jump: the new intro starts where the old stopped";

  // The restarted intro takes its full 5 s again, not the 3 s the first one had left.
  game.RunFor(5.1);
  ExpectNear(CameraNode().LocalPosition(), {0, 30, 8}, 1e-3f, "the camera");
  EXPECT_LT(DegreesFrom(Root().LocalRotation(), {-30, 0, 0}), 0.05f);
  EXPECT_LT(DegreesFrom(CameraNode().LocalRotation(), kStraightDown), 0.05f);
}

// A fetch that completes once play has begun rereads the intro pose but must
// not put the camera back into the intro for the rest of the match.
class FetchDuringPlay : public CameraFixture, public ::testing::WithParamInterface<GameState> {};

TEST_P(FetchDuringPlay, LeavesTheMatchViewAlone) {
  BootAtMission(1);
  BeginPlay();
  GameState state = GetParam();
  // BeginPlay already leaves the game in the Tutorial state, so that row needs no change.
  if (state != GameState::Tutorial) GameManager::Instance()->SetGameState(state);
  // The pose is recorded only after the new state has had time to act, so later differences come
  // from the fetch.
  game.RunFor(0.5);
  Quat cameraTurn = CameraNode().LocalRotation();
  Vec3 cameraAt = CameraNode().LocalPosition();

  CompleteFetch({{K::RemoteConfig::initCamPos, "0,30,8"}});
  game.RunFor(1.0);
  EXPECT_EQ(Control().initCamPos, (Vec3{0, 30, 8})) << "the pose is reread for the next intro";
  EXPECT_FALSE(Control().tween1.IsActive());
  EXPECT_FALSE(Control().tween2.IsActive());
  EXPECT_FALSE(Control().tween3.IsActive());
  EXPECT_LT(Angle(CameraNode().LocalRotation(), cameraTurn), 0.05f)
      << "the camera does not turn to look down";
  ExpectNear(CameraNode().LocalPosition(), cameraAt, 1e-3f, "the camera");
  // A won match turns the rig, tilts the gimbal and narrows the view, so the full match view no
  // longer holds. The camera's own local pose, checked above, still does.
  if (state != GameState::Won) ExpectMatchView();
}

INSTANTIATE_TEST_SUITE_P(States, FetchDuringPlay,
                         ::testing::Values(GameState::Tutorial, GameState::Start, GameState::Over,
                                           GameState::Won),
                         [](const auto& testInfo) { return std::string(GameStateName(testInfo.param)); });

// The intro is cut off after 0.5 of its 5 s, so the camera is far from both the intro's end and
// the match view.
TEST_F(CameraIntroTest, PlayBeforeTheIntroEndsBlendsFromWhereTheIntroWas) {
  BootAtMission(1);
  game.RunFor(0.5);
  Vec3 midway = CameraNode().LocalPosition();
  // Guards the test itself: if the intro were nearly over, blending from its end would look the
  // same as blending from midway.
  ASSERT_GT(Distance(midway, {0, 40, 0}), 1.0f);

  GameManager::Tutorial();
  EXPECT_FALSE(Control().tween1.IsActive());
  EXPECT_FALSE(Control().tween2.IsActive());
  EXPECT_FALSE(Control().tween3.IsActive());
  game.Step();
  float toMatch = Distance(midway, kMatchCameraPosition);
  // After one frame the camera may have covered at most a fifth of the way to the match view;
  // starting from any other pose would show as a larger jump.
  EXPECT_LT(Distance(CameraNode().LocalPosition(), midway), 0.2f * toMatch)
      << "the blend starts where the intro was";

  game.RunFor(Control().animDur);
  ExpectMatchView();
  // Longer than what was left of the intro, so a tween that survived would have pulled the camera
  // away by now.
  game.RunFor(5.0);
  ExpectMatchView();  // nothing of the intro pulls the camera on
}

TEST_F(CameraIntroTest, LaterMissionsShowTheWideMenuViewAndOrbit) {
  BootAtMission(4);
  EXPECT_NEAR(MainCamera().fieldOfView, 50, 1e-4f);
  EXPECT_LT(DegreesFrom(Gimbal().LocalRotation(), {-5, 0, 0}), 0.05f);
  EXPECT_TRUE(Control().rotate);
  EXPECT_FALSE(Control().tween2.IsActive()) << "no intro after the first mission";

  Quat start = Root().Rotation();
  double began = GetClock().Time();
  // RunFor advances in whole frames and may not last exactly 1 s, so the expected turn uses the
  // clock's own difference: 20 degrees for each second that really passed.
  game.RunFor(1.0);
  float elapsed = static_cast<float>(GetClock().Time() - began);
  Quat expected = Quat::AngleAxis(20 * elapsed, Vec3::Up()) * start;
  EXPECT_LT(Angle(Root().Rotation(), expected), 0.05f) << "20 degrees per second about the vertical";

  CompleteFetch({{K::RemoteConfig::initCamPos, "0,30,8"}});
  EXPECT_FALSE(Control().tween2.IsActive()) << "a fetch starts no intro either";
  EXPECT_TRUE(Control().rotate);
}

// One remote text, the pose it must give, and whether a log line about it is expected. For a bad
// text the expected pose is the built-in one.
struct PoseText {
  const char* key;
  const char* text;
  Vec3 expected;
  bool bad;
};
// GoogleTest finds this by argument lookup and uses it to show the row in failure output instead
// of raw bytes.
void PrintTo(const PoseText& row, std::ostream* os) { *os << row.key << " = \"" << row.text << "\""; }

class RemoteIntroPose : public CameraFixture, public ::testing::WithParamInterface<PoseText> {};

TEST_P(RemoteIntroPose, IsReadOrFallsBackToTheBuiltInPoseWithALogLine) {
  const PoseText& row = GetParam();
  BootAtMission(1);
  // Started after boot and before the fetch, so it catches what reading the value logs.
  LogCapture log;
  CompleteFetch({{row.key, row.text}});
  CameraControl& control = Control();
  // Both keys share one test; the key's text decides which of the two poses the row is about.
  Vec3 read =
      std::string_view(row.key) == K::RemoteConfig::initCamPos ? control.initCamPos : control.initCamAngle;
  EXPECT_EQ(read, row.expected);
  // Compared with the flag both ways, so a readable value must also stay silent.
  EXPECT_EQ(log.Contains(std::string("Remote value of '") + row.key + "' cannot be used"), row.bad);
  // The intro must also end at the pose in use. For an angle row that is the built-in position,
  // since only the angle was fetched.
  game.RunFor(5.1);
  ExpectNear(CameraNode().LocalPosition(), control.initCamPos, 1e-3f, "the camera after the intro");
}

// Exactly three whole numbers are accepted, with spaces around them allowed. Too few, too many, an
// empty part, a fraction, letters or a number too large for 32 bits each reject the whole text, so
// no pose is half remote and half built in. Rows are named by index because test names cannot hold
// these texts.
INSTANTIATE_TEST_SUITE_P(
    Texts, RemoteIntroPose,
    ::testing::Values(PoseText{K::RemoteConfig::initCamPos, "0,30,8", {0, 30, 8}, false},
                      PoseText{K::RemoteConfig::initCamPos, " -2, 25 ,6 ", {-2, 25, 6}, false},
                      PoseText{K::RemoteConfig::initCamAngle, "-30,10,0", {-30, 10, 0}, false},
                      PoseText{K::RemoteConfig::initCamPos, "", {0, 40, 0}, true},
                      PoseText{K::RemoteConfig::initCamPos, "1,2", {0, 40, 0}, true},
                      PoseText{K::RemoteConfig::initCamPos, "a,b,c", {0, 40, 0}, true},
                      PoseText{K::RemoteConfig::initCamPos, "1,2,3,4", {0, 40, 0}, true},
                      PoseText{K::RemoteConfig::initCamPos, "1.5,2,3", {0, 40, 0}, true},
                      PoseText{K::RemoteConfig::initCamPos, "1,,3", {0, 40, 0}, true},
                      PoseText{K::RemoteConfig::initCamPos, "99999999999,0,0", {0, 40, 0}, true},
                      PoseText{K::RemoteConfig::initCamAngle, "a,b,c", {-45, 0, 0}, true}),
    [](const auto& testInfo) { return "Row" + std::to_string(testInfo.index); });

}  // namespace
}  // namespace sf::test
