// Where every kind of transition starts and ends: each slide direction, one
// and two panels, the fade and every circle slide, for the entry (read at the
// first frame with the game standing still, and in the last frame before the
// panels go) and for the exit (read as it is asked for, and once covered).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/scenes/SlideTransition.h"
#include "tests/game/scenes/SceneLoaderFixture.h"

namespace sf::test {
namespace {

// The expected poses below are built from this screen size and measured from the screen's centre
// with y pointing up, so the left and right edges are at -540 and 540 and the bottom and top at
// -960 and 960.
constexpr float kW = 1080, kH = 1920;
constexpr Vec2 kFull{kW, kH};
constexpr Vec2 kCentre{0.5f, 0.5f};
// A circle of this size is just out of sight when its centre is (200 + 1080) / 2 = 640 from the
// middle: its near side is then at 540, exactly the screen's edge. Vertically the same sum gives
// 1060, with the near side at 960.
constexpr float kTravelSize = 200;           // the circle size of the cases that move the circle
// This comes to 2880, a radius of 1440. The corners of the screen are about 1101 from its centre,
// so a circle of this size covers them too.
constexpr float kCoverDiameter = 1.5f * kH;  // a circle over the whole screen

struct PoseCase {
  const char* name;
  // Runs before the scene is loaded, because the fixture copies its settings into the loader while
  // the scene is built. A change made later would not reach that loader.
  std::function<void(TransitionSettings&)> set;
  // The number of poses matters as well as their values: a case with one start pose also demands
  // that the second panel does not exist.
  std::vector<PanelPose> start;  // LoadingPanel01, then LoadingPanel02 when there is one
  std::vector<PanelPose> end;
};

std::string CaseName(const ::testing::TestParamInfo<PoseCase>& info) { return info.param.name; }
void PrintTo(const PoseCase& c, std::ostream* os) { *os << c.name; }

void EntrySlide(TransitionSettings& s, SlideDirection d, SlideType t = SlideType::Single) {
  s.animationTypeEntry = AnimationType::Slide;
  s.slideDirectionEntry = d;
  s.slideTypeEntry = t;
}
// The size is set for the static circle too, although that one is expected to end at size 0. Its
// case therefore also shows that the travel size has no effect on it.
void EntryCircle(TransitionSettings& s, CircleSlide slide) {
  s.animationTypeEntry = AnimationType::Circle;
  s.circleSlideEntry = slide;
  s.circleSizeEntry = kTravelSize;
}
void ExitSlide(TransitionSettings& s, SlideDirection d, SlideType t = SlideType::Single) {
  s.animationTypeExit = AnimationType::Slide;
  s.slideDirectionExit = d;
  s.slideTypeExit = t;
}
void ExitCircle(TransitionSettings& s, CircleSlide slide) {
  s.animationTypeExit = AnimationType::Circle;
  s.circleSlideExit = slide;
  s.circleSizeExit = kTravelSize;
}

// Alpha and the circle flag are left at the defaults of PanelPose, so this is an opaque panel
// without a sprite.
const PanelPose kFullCentre{kCentre, {0, 0}, kFull};
const PanelPose kCoveringCircle{kCentre, {0, 0}, {kCoverDiameter, kCoverDiameter}, 1, true};

// --- entry ------------------------------------------------------------------------------------

class EntryPoses : public SceneLoaderFixture, public ::testing::WithParamInterface<PoseCase> {};

// The start is read from the live nodes while time is frozen, but the end has to come from the
// recorder, because the panels are destroyed in the frame that shows their last pose.
TEST_P(EntryPoses, StartCoveredAndEndUncovered) {
  const PoseCase& c = GetParam();
  c.set(settings);
  settings.easeEntry = Ease::OutBack;  // overshoots on the way: only the end must be exact
  Load();
  // Time has to stop between Load and the first Step. Otherwise the tweens would already have
  // moved the panels a little when the start pose is read.
  SetTimeScale(0);
  Step(3);  // the entry has begun, but the game stands still
  const char* names[] = {TransitionPanels::kBackPanel, TransitionPanels::kFrontPanel};
  for (size_t i = 0; i < 2; ++i) {
    Node* panel = LivePanel(GetWorld(), names[i]);
    // Checks presence and absence alike. With one start pose, i = 1 gives 1 < 1, which is false,
    // so a front panel that exists fails the case.
    ASSERT_EQ(panel != nullptr, i < c.start.size()) << names[i];
    if (panel) {
      EXPECT_TRUE(SamePose(PoseOf(*panel), c.start[i])) << names[i] << " at the start";
    }
  }

  SetTimeScale(1);
  // Adds up the longest path an entry can take: the main tween, the later start of a second panel
  // and the time a moving circle needs to leave. An entry uses circleExitDuration because there
  // the circle is going away; the exit test uses circleEntryDuration in the same way.
  RunFor(settings.durationEntry + SlideTransition::kSecondPanelDelay + settings.circleExitDuration + 0.2);
  for (size_t i = 0; i < c.end.size(); ++i)
    EXPECT_TRUE(SamePose(recorder.Last(names[i]), c.end[i])) << names[i] << " in its last frame";
  // The end poses alone would also match panels that finished but stayed in the scene, so their
  // removal is checked separately.
  EXPECT_EQ(LivePanel(GetWorld(), names[0]), nullptr) << "the panels go once the entry is over";
  EXPECT_EQ(LivePanel(GetWorld(), names[1]), nullptr);
}

// On an entry a slide is pinned to the edge it moves towards and shrinks onto it. For LeftToRight
// the pivot is the right side, held at x = 540, while the width goes from 1080 to 0, so the
// visible left side travels from -540 to 540. A moving circle first covers the screen and ends
// just outside it, at 640 for LeftToRight.
INSTANTIATE_TEST_SUITE_P(
    Entry, EntryPoses,
    ::testing::Values(
        PoseCase{"SlideLeftToRight",
                 [](auto& s) { EntrySlide(s, SlideDirection::LeftToRight); },
                 {{{1, 0.5f}, {kW / 2, 0}, kFull}},
                 {{{1, 0.5f}, {kW / 2, 0}, {0, kH}}}},
        PoseCase{"SlideRightToLeft",
                 [](auto& s) { EntrySlide(s, SlideDirection::RightToLeft); },
                 {{{0, 0.5f}, {-kW / 2, 0}, kFull}},
                 {{{0, 0.5f}, {-kW / 2, 0}, {0, kH}}}},
        PoseCase{"SlideDownToUp",
                 [](auto& s) { EntrySlide(s, SlideDirection::DownToUp); },
                 {{{0.5f, 1}, {0, kH / 2}, kFull}},
                 {{{0.5f, 1}, {0, kH / 2}, {kW, 0}}}},
        PoseCase{"SlideUpToDown",
                 [](auto& s) { EntrySlide(s, SlideDirection::UpToDown); },
                 {{{0.5f, 0}, {0, -kH / 2}, kFull}},
                 {{{0.5f, 0}, {0, -kH / 2}, {kW, 0}}}},
        PoseCase{"DoubleSlide",
                 [](auto& s) { EntrySlide(s, SlideDirection::RightToLeft, SlideType::Double); },
                 {{{0, 0.5f}, {-kW / 2, 0}, kFull}, {{0, 0.5f}, {-kW / 2, 0}, kFull}},
                 {{{0, 0.5f}, {-kW / 2, 0}, {0, kH}}, {{0, 0.5f}, {-kW / 2, 0}, {0, kH}}}},
        PoseCase{"Fade",
                 [](auto& s) { s.animationTypeEntry = AnimationType::Fade; },
                 {kFullCentre},
                 {{kCentre, {0, 0}, kFull, 0}}},
        PoseCase{"StaticCircle",
                 [](auto& s) { EntryCircle(s, CircleSlide::Static); },
                 {kCoveringCircle},
                 {{kCentre, {0, 0}, {0, 0}, 1, true}}},
        PoseCase{"CircleLeftToRight",
                 [](auto& s) { EntryCircle(s, CircleSlide::LeftToRight); },
                 {kCoveringCircle},
                 {{kCentre, {(kTravelSize + kW) / 2, 0}, {kTravelSize, kTravelSize}, 1, true}}},
        PoseCase{"CircleRightToLeft",
                 [](auto& s) { EntryCircle(s, CircleSlide::RightToLeft); },
                 {kCoveringCircle},
                 {{kCentre, {-(kTravelSize + kW) / 2, 0}, {kTravelSize, kTravelSize}, 1, true}}},
        PoseCase{"CircleDownToUp",
                 [](auto& s) { EntryCircle(s, CircleSlide::DownToUp); },
                 {kCoveringCircle},
                 {{kCentre, {0, (kTravelSize + kH) / 2}, {kTravelSize, kTravelSize}, 1, true}}},
        PoseCase{"CircleUpToDown",
                 [](auto& s) { EntryCircle(s, CircleSlide::UpToDown); },
                 {kCoveringCircle},
                 {{kCentre, {0, -(kTravelSize + kH) / 2}, {kTravelSize, kTravelSize}, 1, true}}}),
    CaseName);

// --- exit -------------------------------------------------------------------------------------

class ExitPoses : public SceneLoaderFixture, public ::testing::WithParamInterface<PoseCase> {};

// Both poses are read from live panels here. The start is read straight after ChangeScene with no
// frame in between, so the panels must exist in their starting pose by the time that call returns.
TEST_P(ExitPoses, StartClearAndEndCovering) {
  const PoseCase& c = GetParam();
  c.set(settings);
  // This ease swings beyond its target before settling, so the covering pose only matches if the
  // tween finishes exactly on its end value.
  settings.easeExit = Ease::InOutBack;
  // The entry has to be over first, since its panels have the same names as those of the exit and
  // LivePanel could find them instead. The assertion inside BootIdle ends only BootIdle when it
  // fails; the test itself carries on.
  BootIdle();
  Loader().ChangeScene();  // no scene: the exit stays up to be looked at
  const char* names[] = {TransitionPanels::kBackPanel, TransitionPanels::kFrontPanel};
  for (size_t i = 0; i < 2; ++i) {
    Node* panel = LivePanel(GetWorld(), names[i]);
    ASSERT_EQ(panel != nullptr, i < c.start.size()) << names[i];
    if (panel) {
      EXPECT_TRUE(SamePose(PoseOf(*panel), c.start[i])) << names[i] << " as the exit is asked for";
    }
  }

  // Long enough for the slide or fade, for a second panel that starts later and for a moving
  // circle to arrive before it grows, with 0.2 seconds to spare.
  RunFor(settings.durationExit + 0.15 + settings.circleEntryDuration + 0.2);
  for (size_t i = 0; i < c.end.size(); ++i) {
    Node* panel = LivePanel(GetWorld(), names[i]);
    ASSERT_NE(panel, nullptr) << names[i] << " stays up once the screen is covered";
    EXPECT_TRUE(SamePose(PoseOf(*panel), c.end[i])) << names[i] << " once covered";
  }
}

// The exit mirrors the entry: a slide is pinned to the edge it comes from and grows. For
// LeftToRight the pivot is the left side, held at x = -540, while the width goes from 0 to 1080. A
// moving circle starts just outside the edge it comes from, at -640 for LeftToRight, and ends
// covering the screen from the centre.
INSTANTIATE_TEST_SUITE_P(
    Exit, ExitPoses,
    ::testing::Values(PoseCase{"SlideLeftToRight",
                               [](auto& s) { ExitSlide(s, SlideDirection::LeftToRight); },
                               {{{0, 0.5f}, {-kW / 2, 0}, {0, kH}}},
                               {{{0, 0.5f}, {-kW / 2, 0}, kFull}}},
                      PoseCase{"SlideRightToLeft",
                               [](auto& s) { ExitSlide(s, SlideDirection::RightToLeft); },
                               {{{1, 0.5f}, {kW / 2, 0}, {0, kH}}},
                               {{{1, 0.5f}, {kW / 2, 0}, kFull}}},
                      PoseCase{"SlideDownToUp",
                               [](auto& s) { ExitSlide(s, SlideDirection::DownToUp); },
                               {{{0.5f, 0}, {0, -kH / 2}, {kW, 0}}},
                               {{{0.5f, 0}, {0, -kH / 2}, kFull}}},
                      PoseCase{"SlideUpToDown",
                               [](auto& s) { ExitSlide(s, SlideDirection::UpToDown); },
                               {{{0.5f, 1}, {0, kH / 2}, {kW, 0}}},
                               {{{0.5f, 1}, {0, kH / 2}, kFull}}},
                      PoseCase{"DoubleSlide",
                               [](auto& s) { ExitSlide(s, SlideDirection::UpToDown, SlideType::Double); },
                               {{{0.5f, 1}, {0, kH / 2}, {kW, 0}}, {{0.5f, 1}, {0, kH / 2}, {kW, 0}}},
                               {{{0.5f, 1}, {0, kH / 2}, kFull}, {{0.5f, 1}, {0, kH / 2}, kFull}}},
                      PoseCase{"Fade",
                               [](auto& s) { s.animationTypeExit = AnimationType::Fade; },
                               {{kCentre, {0, 0}, kFull, 0}},
                               {kFullCentre}},
                      PoseCase{"StaticCircle",
                               [](auto& s) { ExitCircle(s, CircleSlide::Static); },
                               {{kCentre, {0, 0}, {0, 0}, 1, true}},
                               {kCoveringCircle}},
                      PoseCase{"CircleLeftToRight",
                               [](auto& s) { ExitCircle(s, CircleSlide::LeftToRight); },
                               {{kCentre, {-(kTravelSize + kW) / 2, 0}, {kTravelSize, kTravelSize}, 1, true}},
                               {kCoveringCircle}},
                      PoseCase{"CircleRightToLeft",
                               [](auto& s) { ExitCircle(s, CircleSlide::RightToLeft); },
                               {{kCentre, {(kTravelSize + kW) / 2, 0}, {kTravelSize, kTravelSize}, 1, true}},
                               {kCoveringCircle}},
                      PoseCase{"CircleDownToUp",
                               [](auto& s) { ExitCircle(s, CircleSlide::DownToUp); },
                               {{kCentre, {0, -(kTravelSize + kH) / 2}, {kTravelSize, kTravelSize}, 1, true}},
                               {kCoveringCircle}},
                      PoseCase{"CircleUpToDown",
                               [](auto& s) { ExitCircle(s, CircleSlide::UpToDown); },
                               {{kCentre, {0, (kTravelSize + kH) / 2}, {kTravelSize, kTravelSize}, 1, true}},
                               {kCoveringCircle}}),
    CaseName);

// --- the static circles and the panels' colours ------------------------------------------------

class CirclePath : public SceneLoaderFixture {};

TEST_F(CirclePath, AStaticEntryCircleShrinksToNothingWithoutMoving) {
  EntryCircle(settings, CircleSlide::Static);
  settings.circleExitDuration = 0.5f;  // a departure time a static circle must not take
  Boot();
  RunFor(settings.durationEntry + 1);
  // Indexing the map creates an empty list for a panel that was never recorded, and the loop below
  // would pass on it without checking anything. The assertion on the next line rules that out.
  const auto& path = recorder.history[TransitionPanels::kBackPanel];
  ASSERT_FALSE(path.empty());
  // The expected pose borrows its size from the recorded one, so this compares everything except
  // the size, which is checked on its own below.
  for (const PanelPose& p : path)
    EXPECT_TRUE(SamePose({kCentre, {0, 0}, p.size, 1, true}, p)) << "it never moves";
  // Read backwards, a shrinking path must be ascending: 2880, 1000, 0 becomes 0, 1000, 2880. Equal
  // neighbours pass, so a frame without any change is allowed.
  EXPECT_TRUE(std::is_sorted(path.rbegin(), path.rend(), [](auto& a, auto& b) {
    return a.size.x < b.size.x;
  })) << "it only shrinks";
  // The recorder adds one pose per frame, so at 60 frames a second the count gives the panel's
  // lifetime. The half second of circleExitDuration would add about 30 frames, far outside the
  // tolerance of two.
  float frames = static_cast<float>(path.size());
  EXPECT_NEAR(frames / 60.0f, settings.durationEntry, 2.0f / 60) << "it ends with its shrinking";
}

TEST_F(CirclePath, AStaticExitCircleWaitsAtNothingInTheCentreThenGrowsToCover) {
  ExitCircle(settings, CircleSlide::Static);
  settings.circleEntryDuration = 0.5f;
  settings.durationExit = 0.4f;
  BootIdle();
  Loader().ChangeScene();
  // The wait lasts 0.5 seconds and the growth 0.4. At 0.45 the circle must still have no size; the
  // further 0.5 below reaches 0.95, just past the 0.9 at which it covers the screen.
  RunFor(0.45);
  const auto& path = recorder.history[TransitionPanels::kBackPanel];
  ASSERT_FALSE(path.empty());
  // BootIdle cleared the recorder, so these poses belong to the exit alone. The loop has to run
  // before time moves on, because path refers to the live history, which keeps growing.
  for (const PanelPose& p : path) EXPECT_TRUE(SamePose({kCentre, {0, 0}, {0, 0}, 1, true}, p)) << "it waits";
  RunFor(0.5);
  EXPECT_TRUE(SamePose(recorder.Last(TransitionPanels::kBackPanel), kCoveringCircle));
}

TEST_F(CirclePath, TheSecondPanelIsDrawnAboveTheFirstInItsOwnColour) {
  // The two colours differ so that panels with swapped colours would fail.
  settings.backPanelColorExit = Color{1, 0, 0, 1};
  settings.frontPanelColorExit = Color{0, 0, 1, 1};
  ExitSlide(settings, SlideDirection::LeftToRight, SlideType::Double);
  BootIdle();
  Loader().ChangeScene();
  Node* back = LivePanel(GetWorld(), TransitionPanels::kBackPanel);
  Node* front = LivePanel(GetWorld(), TransitionPanels::kFrontPanel);
  ASSERT_TRUE(back && front);
  // Sibling indices say which panel is drawn on top only when both have the same parent, so that
  // is settled first.
  ASSERT_EQ(back->Parent(), front->Parent());
  EXPECT_LT(back->SiblingIndex(), front->SiblingIndex()) << "later siblings draw on top";
  EXPECT_EQ(back->GetBehaviour<UiImage>()->color, settings.backPanelColorExit);
  EXPECT_EQ(front->GetBehaviour<UiImage>()->color, settings.frontPanelColorExit);
  EXPECT_EQ(back->LocalScale(), (Vec3{1, 1, 0}));
}

}  // namespace
}  // namespace sf::test
