// The spinner body (spin, slow-down, colours) and the small effects: steady
// turning, staying upright, facing away from the camera, holding a start
// orientation, and the pulse of a blinking element.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TweenManager.h"
#include "game/combat/Blinker.h"
#include "game/combat/ImpactEffect.h"
#include "game/combat/Rotate.h"
#include "game/combat/Rotation.h"
#include "game/combat/RotationLook.h"
#include "game/combat/SpinnerInside.h"
#include "game/services/Console.h"
#include "tests/engine/core/Near.h"
#include "tests/support/ArenaFixture.h"
#include "tests/support/CaseName.h"

namespace sf {
namespace {

using test::Near;
using test::SameRotation;

// Puts the spinner body and the small effects on bare nodes in a booted game, steps it in frames
// of 1/60 s and compares rotations, speeds, colours and scales with values worked out by hand. A
// new behaviour gets its Start on the next step, so its fields are filled in before that step and
// measuring begins after it. The pulse tests follow one element's scale and also ask the tween
// manager what still runs on it, because a scale at rest does not prove that the pulse has ended.
constexpr float kFrame = 1.0f / 60.0f;

class Effects : public test::ArenaFixture {
 protected:
  // The boot comes first because the tween manager and the tuning are looked up in the running
  // game.
  void SetUp() override {
    ArenaFixture::SetUp();
    game.Boot();
  }
  World& GetWorld() { return game.GetWorld(); }
  TweenManager& Tweens() { return *GetWorld().Find<TweenManager>(); }
  // The tuning is shared, and a body takes its spin speed from it at the start, so a test changes
  // it before the body's first step.
  Controllers& Tuning() { return *Console::GetControllers(); }

  /// A body model with three materials, painted by colours 0, 1, 2 in the order `slots`.
  SpinnerInside& MakeBody(std::vector<int> slots = {0, 1, 2}, int primary = 0) {
    Node& node = GetWorld().CreateNode("Body");
    auto& renderer = node.AddBehaviour<MeshRenderer>();
    renderer.materials.resize(3);
    auto& inside = node.AddBehaviour<SpinnerInside>();
    inside.rend = &renderer;
    // Entry i names the material that takes colour i: with {2, 0, 1} the first colour goes to
    // material 2.
    inside.materialIndex = std::move(slots);
    inside.primaryMaterialIndex = primary;
    return inside;
  }
};

// --- the spinner body --------------------------------------------------------

class BodySpin : public Effects, public ::testing::WithParamInterface<float> {};

TEST_P(BodySpin, ALiveBodyTurnsAtTheTuningSpeedAboutItsOwnZAxis) {
  Tuning().rotationSpeed = GetParam();
  SpinnerInside& body = MakeBody();
  Node& node = body.GetNode();
  node.SetLocalRotation(Quat::AngleAxis(-90, Vec3::Right()));  // as the body models stand
  game.Step();                                                 // Start, then the first turn
  EXPECT_EQ(body.rotSpeed, GetParam());
  Quat before = node.LocalRotation();
  game.Step(6);
  // Six frames are 0.1 s, so 1200 degrees per second gives 120 degrees and 450 gives 45. The turn
  // is multiplied on the right to act about the body's own Z; on the left it would act about the
  // world's.
  Quat expected = before * Quat::AngleAxis(GetParam() * 6 * kFrame, Vec3::Forward());
  EXPECT_TRUE(SameRotation(node.LocalRotation(), expected, 1e-3f));
  EXPECT_TRUE(Near(node.Forward(), Vec3{0, 1, 0}, 1e-4f)) << "the spin axis (local Z) stays vertical";
}

// Test names may hold only letters, digits and underscores. The cast to int keeps out the decimal
// point that to_string gives a float.
INSTANTIATE_TEST_SUITE_P(Speeds, BodySpin, ::testing::Values(1200.0f, 450.0f), [](const auto& param) {
  return "Speed" + std::to_string(static_cast<int>(param.param));
});

TEST_F(Effects, ADeadBodySlowsToAStandstillOverThreeSecondsAndARevivedOneSpinsAtOnce) {
  SpinnerInside& body = MakeBody();
  game.Step();
  ASSERT_EQ(body.rotSpeed, 1200.0f) << "the built-in tuning speed";
  body.StopRotation();
  float last = body.rotSpeed;
  for (int i = 0; i < 170; ++i) {  // 2.83 s
    game.Step();
    ASSERT_LT(body.rotSpeed, last) << "slower every frame, frame " << i;
    last = body.rotSpeed;
  }
  EXPECT_GT(body.rotSpeed, 0.0f) << "still turning just before 3 s";
  // Together with the 170 frames this makes about 3.08 s, just past the end of the slow-down.
  game.RunFor(0.25);
  EXPECT_EQ(body.rotSpeed, 0.0f);
  Quat still = body.GetNode().LocalRotation();
  game.Step(10);
  EXPECT_TRUE(SameRotation(body.GetNode().LocalRotation(), still));

  // A second stop, now on a body already at rest. Its slow-down would run out 2 s after the
  // restart below, so the 3 s run would expose one that was still active.
  body.StopRotation();
  game.RunFor(1.0);
  body.StartRotation();
  EXPECT_EQ(body.rotSpeed, 1200.0f);
  game.RunFor(3.0);
  EXPECT_EQ(body.rotSpeed, 1200.0f) << "the slow-down was called off";
}

TEST_F(Effects, AReviveDuringTheSlowDownCallsItOff) {
  SpinnerInside& body = MakeBody();
  game.Step();
  body.StopRotation();
  game.RunFor(1.0);
  ASSERT_LT(body.rotSpeed, 1200.0f);
  // Called 1 s into the slow-down, while the body still turns. The 3 s that follow run past its
  // planned end, so a leftover would pull the speed below 1200.
  body.StartRotation();
  game.RunFor(3.0);
  EXPECT_EQ(body.rotSpeed, 1200.0f);
}

TEST_F(Effects, APreviewModelKeepsTheSpeedSetForIt) {
  SpinnerInside& body = MakeBody();
  // Set before the first step, otherwise the start would replace the 90 with the tuning speed. At
  // 90 degrees per second, 30 frames turn the body by 45 degrees.
  body.ui = true;
  body.rotSpeed = 90;
  game.Step();
  Quat before = body.GetNode().LocalRotation();
  game.Step(30);
  EXPECT_EQ(body.rotSpeed, 90.0f);
  EXPECT_TRUE(
      SameRotation(body.GetNode().LocalRotation(), before * Quat::AngleAxis(45, Vec3::Forward()), 1e-3f));
}

TEST_F(Effects, AColourSetPaintsEachMaterialItsIndexNamesAndTheTrailsTakeTheMainColour) {
  // The main colour is given as a material index. Material 2 takes the first colour, red; read as
  // a colour index, 2 would give blue and fail below.
  SpinnerInside& body = MakeBody({2, 0, 1}, 2);
  auto& trail = body.GetNode().AddBehaviour<TrailRenderer>();
  std::vector<ParticleSystem*> fires;
  for (int i = 0; i < 3; ++i)
    fires.push_back(&body.GetNode().CreateChild("Fire").AddBehaviour<ParticleSystem>());
  MeshRenderer& renderer = *body.rend;

  body.SetColors({"FF0000", "00FF00", "0000FF", "FFFFFF", "000000"}, &trail, fires);

  ASSERT_EQ(renderer.materials.size(), 3u) << "only as many colours as materials";
  EXPECT_EQ(renderer.materials[2].color, Color(1, 0, 0));
  EXPECT_EQ(renderer.materials[0].color, Color(0, 1, 0));
  EXPECT_EQ(renderer.materials[1].color, Color(0, 0, 1));
  EXPECT_EQ(body.GetPrimaryColor(), Color(1, 0, 0));
  // The trail keeps the main colour along its length and only fades, from 0.55 opacity to none.
  EXPECT_EQ(trail.startColor, Color(1, 0, 0, 0.55f));
  EXPECT_EQ(trail.endColor, Color(1, 0, 0, 0));
  for (ParticleSystem* fire : fires) EXPECT_EQ(fire->startColor, Color(1, 0, 0, 0.55f));
}

// One bad colour set for a body with three materials. The painted colours are listed by material
// and not by slot, and logged is a piece of text that must appear in the log.
struct BadColours {
  const char* what;
  Palette colors;
  std::vector<int> slots;
  std::vector<Color> painted;  // the three materials afterwards
  const char* logged;
};

class BadColourSet : public Effects, public ::testing::WithParamInterface<BadColours> {};

TEST_P(BadColourSet, PaintsWhatItCanKeepsTheRestAndSaysWhy) {
  const BadColours& c = GetParam();
  SpinnerInside& body = MakeBody(c.slots);
  // Has to exist before the colours are set, or the complaint would go by uncaught.
  LogCapture log;
  // No trail and no fires: both are optional.
  body.SetColors(c.colors, nullptr, {});
  const auto& materials = body.rend->materials;
  ASSERT_EQ(materials.size(), 3u) << "no material is added";
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(materials[i].color, c.painted[i]) << "material " << i;
  EXPECT_TRUE(log.Contains(c.logged)) << c.what;
}

// An unpainted material reads white, so W in a case marks a material that has to be left alone.
constexpr Color W = Color::White();
// One bad entry must not spoil its neighbours. With slots {0, 7, 2} the second colour has nowhere
// to go, so material 1 stays white while 0 and 2 are painted.
INSTANTIATE_TEST_SUITE_P(Cases, BadColourSet,
                         ::testing::Values(BadColours{"a set shorter than the materials",
                                                      {"FF0000", "00FF00"},
                                                      {0, 1, 2},
                                                      {Color(1, 0, 0), Color(0, 1, 0), W},
                                                      "colour set of 2"},
                                           BadColours{"a colour that is not hex",
                                                      {"FF0000", "GG0000", "0000FF"},
                                                      {0, 1, 2},
                                                      {Color(1, 0, 0), W, Color(0, 0, 1)},
                                                      "'GG0000' is not six hex digits"},
                                           BadColours{"a material index past the end",
                                                      {"FF0000", "00FF00", "0000FF"},
                                                      {0, 7, 2},
                                                      {Color(1, 0, 0), W, Color(0, 0, 1)},
                                                      "material index 7"},
                                           BadColours{"a negative material index",
                                                      {"FF0000", "00FF00", "0000FF"},
                                                      {-1, 1, 2},
                                                      {W, Color(0, 1, 0), Color(0, 0, 1)},
                                                      "material index -1"}),
                         test::CaseWhat());

// --- turning, upright, facing away, holding -----------------------------------

TEST_F(Effects, RotateTurnsSteadilyInItsOwnFrameAndStandsStillWhilePaused) {
  Node& node = GetWorld().CreateNode("Paddle");
  // The tilt makes the node's own Y differ from the world's, so a turn about the world axis would
  // fail the comparison below.
  node.SetLocalRotation(Quat::AngleAxis(30, Vec3::Right()));
  node.AddBehaviour<Rotate>().speed = {0, 90, 0};
  game.Step();
  Quat before = node.LocalRotation();
  game.Step(30);
  EXPECT_TRUE(SameRotation(node.LocalRotation(), before * Quat::AngleAxis(45, Vec3::Up()), 1e-3f));
  // At time scale 0 the frames still run but no game time passes, so the turn of each frame is
  // zero.
  GetWorld().GetClock().SetTimeScale(0);
  Quat paused = node.LocalRotation();
  game.Step(10);
  EXPECT_TRUE(SameRotation(node.LocalRotation(), paused));
  GetWorld().GetClock().SetTimeScale(1);
}

TEST_F(Effects, UprightAndHeldObjectsKeepTheirWorldRotationOnATurningParent) {
  Node& spinner = GetWorld().CreateNode("Spinner");
  spinner.AddBehaviour<Rotate>().speed = {40, 300, 10};
  Node& label = spinner.CreateChild("Label");
  label.AddBehaviour<Rotation>();
  Node& spark = spinner.CreateChild("Spark");
  // Set before the first step, because the orientation found at the start is the one that is held.
  spark.SetRotation(Quat::AngleAxis(25, Vec3::Up()));
  spark.AddBehaviour<ImpactEffect>();
  game.Step();
  Quat held = spark.GetBehaviour<ImpactEffect>()->rot;
  EXPECT_TRUE(SameRotation(held, Quat::AngleAxis(25, Vec3::Up())));
  // Checked after every frame: the parent turns about 5 degrees a frame, so a child corrected
  // before its parent moved would be off by far more than the tolerance.
  for (int i = 0; i < 20; ++i) {
    game.Step();
    ASSERT_TRUE(SameRotation(label.Rotation(), Quat::Identity(), 1e-3f)) << "frame " << i;
    ASSERT_TRUE(SameRotation(spark.Rotation(), held, 1e-3f)) << "frame " << i;
  }
  // Without this the test would also pass on a parent that stood still.
  EXPECT_GT(Angle(spinner.Rotation(), Quat::Identity()), 10.0f) << "the parent did turn";
}

TEST_F(Effects, ALookingObjectPointsAwayFromTheCameraAndWaitsForOne) {
  Node& camera = GetWorld().CreateNode("Main Camera");
  camera.SetPosition({0, 5, -10});
  Node& label = GetWorld().CreateNode("Label");
  label.SetPosition({2, 0, 0});
  label.SetRotation(Quat::AngleAxis(70, Vec3::Right()));
  auto& look = label.AddBehaviour<RotationLook>();
  game.Step(2);
  EXPECT_TRUE(SameRotation(label.Rotation(), Quat::AngleAxis(70, Vec3::Right()))) << "no camera: untouched";
  look.camera = &camera;
  game.Step();
  EXPECT_TRUE(Near(label.Forward(), (label.Position() - camera.Position()).Normalized(), 1e-4f));
  // The label at (2, 0, 0) minus the camera at (2, 0, 8) is (0, 0, -8), which gives the direction
  // (0, 0, -1) expected below.
  camera.SetPosition({2, 0, 8});
  game.Step();
  EXPECT_TRUE(Near(label.Forward(), Vec3{0, 0, -1}, 1e-4f));
}

// --- the pulse ------------------------------------------------------------------

class Pulse : public Effects {
 protected:
  Node* element = nullptr;
  Blinker* blinker = nullptr;
  void SetUp() override {
    Effects::SetUp();
    element = &GetWorld().CreateNode("Arrow");
    // Adding the behaviour is enough to start the pulse; no test has to call Blink for the first
    // one.
    blinker = &element->AddBehaviour<Blinker>();
  }
  float Scale() const { return element->LocalScale().x; }
  /// Runs frames until the scale turns from growing to shrinking (or the frames run out).
  void RunToShrinking(int maxFrames = 60) {
    float last = Scale();
    for (int i = 0; i < maxFrames; ++i) {
      game.Step();
      // Returns one frame past the peak, so the caller continues inside the shrinking half.
      if (Scale() < last) return;
      last = Scale();
    }
    // A fatal failure needs a function that returns void, and it leaves only this helper, not the
    // calling test.
    FAIL() << "never shrank";
  }
  /// The highest and lowest scale over `frames` frames.
  std::pair<float, float> Range(int frames) {
    // The scale before the first step counts too, so a jump made just before the call is seen.
    float hi = Scale(), lo = Scale();
    for (int i = 0; i < frames; ++i) {
      game.Step();
      hi = std::max(hi, Scale());
      lo = std::min(lo, Scale());
    }
    return {hi, lo};
  }
  // Counts by killing: the number returned is that of the tweens just ended. Use it as the last
  // check of a test, since no pulse is left afterwards.
  int TweensOnElement() { return Tweens().KillTarget(element); }
};

TEST_F(Pulse, GrowsToItsPeakAndBackAgainAndAgainFromItsStart) {
  EXPECT_TRUE(blinker->start);
  std::vector<float> peaks;
  float last = Scale();
  bool growing = true;
  for (int i = 0; i < 60; ++i) {  // 1 s: two and a half pulses of 0.4 s
    game.Step();
    // The first drop after growing means that the previous frame was the peak. The flag then stays
    // false while the scale shrinks, so each pulse adds one peak. Peaks fall near 0.2, 0.6 and 1.0
    // s; the last may come too late to be seen, hence at least two.
    if (growing && Scale() < last) peaks.push_back(last);
    growing = Scale() >= last;
    last = Scale();
    ASSERT_GE(Scale(), 1.0f);
    ASSERT_LE(Scale(), 1.2f + 1e-6f);
  }
  ASSERT_GE(peaks.size(), 2u);
  for (float p : peaks) EXPECT_FLOAT_EQ(p, 1.2f);
}

TEST_F(Pulse, StopWhileGrowingEndsAtScaleOneAtOnce) {
  // Five frames are 0.083 s, well inside the growing half of 0.2 s.
  game.Step(5);
  ASSERT_GT(Scale(), 1.0f);
  blinker->Stop();
  EXPECT_EQ(element->LocalScale(), Vec3::One());
  auto [hi, lo] = Range(60);
  EXPECT_EQ(hi, 1.0f);
  EXPECT_EQ(lo, 1.0f);
  EXPECT_EQ(TweensOnElement(), 0);
}

TEST_F(Pulse, StopWhileShrinkingLetsThatHalfFinishAtOneAndThenThePulseEnds) {
  RunToShrinking();
  blinker->Stop();
  EXPECT_EQ(element->LocalScale(), Vec3::One());
  auto [hi, lo] = Range(60);
  // Stopping sets the scale to one, but the shrinking half still runs and may write larger values
  // until it is done. That is why the upper bound is looser than after a stop while growing.
  EXPECT_LT(hi, 1.2f) << "no new grow";
  EXPECT_EQ(lo, 1.0f);
  EXPECT_EQ(element->LocalScale(), Vec3::One());
  EXPECT_EQ(TweensOnElement(), 0);
}

TEST_F(Pulse, BlinkRestartsAStoppedPulseAndNeverRunsTwoAtOnce) {
  game.Step(3);
  blinker->Stop();
  game.Step(30);
  blinker->Blink();
  auto [hi, lo] = Range(30);
  EXPECT_FLOAT_EQ(hi, 1.2f) << "pulsing again";

  RunToShrinking();
  // The half in progress would begin the next grow by itself when it ends, next to the pulse
  // started here. The 45 frames, 0.75 s, give such a second pulse time to appear.
  blinker->Blink();  // during the shrinking half
  game.Step(45);
  EXPECT_EQ(TweensOnElement(), 1) << "one pulse, not two fighting over the scale";
}

TEST_F(Pulse, DisablingEndsThePulseAfterTheHalfInProgress) {
  game.Step(3);
  // Switching the element off clears the start flag, yet the running half must still bring the
  // scale back to one. The 60 frames outlast a whole pulse.
  element->SetActive(false);
  EXPECT_FALSE(blinker->start);
  game.Step(60);
  EXPECT_EQ(element->LocalScale(), Vec3::One());
  EXPECT_EQ(TweensOnElement(), 0);
}

}  // namespace
}  // namespace sf
