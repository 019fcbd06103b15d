// Canvas scaling and rect layout across the screen sizes the game meets:
// where a rect lands on screen for anchors, pivots and sizes, and how scale
// and rotation move its corners.
#include <gtest/gtest.h>

#include <string>

#include <cmath>

#include "tests/engine/ui/UiFixture.h"
#include "tests/support/CaseName.h"

namespace sf::test {
namespace {

// Checks how a canvas turns the screen size into a scale and a size in canvas units, and how rects
// below it turn anchors, pivot, offsets, scale and rotation into screen pixels. The first part
// runs tables of screens and rects; the last part nests rects and works on one scene step by step.
// Screen coordinates start at the bottom left with y going up, and a rect is its lower-left corner
// plus width and height. No frame is stepped here, so a getter has to answer from the fields and
// the screen size as they are when it is called.
struct ScaleCase {
  const char* name;
  Vec2 screen;
  float match;
  float scale;
};
void PrintTo(const ScaleCase& c, std::ostream* os) {
  *os << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

class CanvasScale : public UiFixture, public ::testing::WithParamInterface<ScaleCase> {};

// Size and scale are tied together: whatever the blend gives, the canvas size times the scale must
// come back to the screen in pixels.
TEST_P(CanvasScale, BlendsWidthAndHeightInLogSpace) {
  const ScaleCase& c = GetParam();
  input.SetScreenSize(c.screen.x, c.screen.y);
  Canvas& canvas = MakeCanvas();
  canvas.matchWidthOrHeight = c.match;
  EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f);
  EXPECT_TRUE(Near(canvas.Size() * canvas.ScaleFactor(), c.screen)) << "the canvas covers the whole screen";
}

// With a 1080x1920 reference, the tablet's ratios are 1200 / 1080 = 1.1111 and 1600 / 1920 =
// 0.8333. Match 0 takes the first, 1 the second, and 0.5 their geometric mean, sqrt(0.9259) =
// 0.96225; a plain average would give 0.9722. In landscape 1.7778 and 0.5625 cancel out to exactly
// 1.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScale,
    ::testing::Values(ScaleCase{"Portrait540x960MatchHalf", {540, 960}, 0.5f, 0.5f},
                      ScaleCase{"Portrait1080x1920MatchHalf", {1080, 1920}, 0.5f, 1.0f},
                      ScaleCase{"Portrait1080x1920MatchWidth", {1080, 1920}, 0.0f, 1.0f},
                      ScaleCase{"Tablet1200x1600MatchHalf", {1200, 1600}, 0.5f, 0.962250f},
                      ScaleCase{"Tablet1200x1600MatchWidth", {1200, 1600}, 0.0f, 1.111111f},
                      ScaleCase{"Tablet1200x1600MatchHeight", {1200, 1600}, 1.0f, 0.833333f},
                      ScaleCase{"Landscape1920x1080MatchHalf", {1920, 1080}, 0.5f, 1.0f},
                      ScaleCase{"Landscape1920x1080MatchWidth", {1920, 1080}, 0.0f, 1.777778f},
                      ScaleCase{"Landscape1920x1080MatchHeight", {1920, 1080}, 1.0f, 0.5625f}),
    CaseName());

/// "Portrait540x960", "Square800x800", "Landscape960x540".
std::string ScreenShapeName(Vec2 screen) {
  const char* shape = screen.x < screen.y ? "Portrait" : screen.x > screen.y ? "Landscape" : "Square";
  // The casts to int keep "540.000000" out of the name: gtest accepts only letters, digits and
  // underscores there.
  return shape + std::to_string(static_cast<int>(screen.x)) + "x" +
         std::to_string(static_cast<int>(screen.y));
}

class CanvasExpand : public UiFixture, public ::testing::WithParamInterface<Vec2> {};

// Together the checks leave one possible scale, the smaller of the two side ratios. For 768x1024
// these are 0.7111 and 0.5333, so the canvas is 1440x1920: the height is the reference's and the
// width grows. The larger ratio would make the canvas shorter than the reference.
TEST_P(CanvasExpand, FitsTheWholeReferenceAndGrowsAlongTheLongerSideOnly) {
  Vec2 screen = GetParam();
  input.SetScreenSize(screen.x, screen.y);
  Canvas& canvas = MakeCanvas();
  canvas.scaleMode = CanvasScaleMode::Expand;
  Vec2 size = canvas.Size();
  Vec2 ref = Canvas::kReferenceResolution;
  EXPECT_GE(size.x, ref.x - 0.01f);
  EXPECT_GE(size.y, ref.y - 0.01f);
  EXPECT_TRUE(std::abs(size.x - ref.x) < 0.01f || std::abs(size.y - ref.y) < 0.01f)
      << "one side is the reference's: " << size.x << " x " << size.y;
  EXPECT_TRUE(Near(size * canvas.ScaleFactor(), screen)) << "the canvas covers the whole screen";
}

INSTANTIATE_TEST_SUITE_P(Shapes, CanvasExpand,
                         ::testing::Values(Vec2{540, 960}, Vec2{1080, 2520}, Vec2{768, 1024}, Vec2{800, 800},
                                           Vec2{960, 540}, Vec2{2520, 1080}),
                         [](const auto& param) { return ScreenShapeName(param.param); });

// Position and sizeDelta are in canvas units, screenRect is in pixels. The size is the span
// between the anchors plus sizeDelta, so sizeDelta is the size itself when both anchors are the
// same point, and an inset when it is negative on stretched anchors.
struct LayoutCase {
  const char* what;
  Vec2 screen;
  float match;
  Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
  UiRect screenRect;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.what; }

class RectLayout : public UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectLayout, LandsWhereItsAnchorsPivotAndSizeSay) {
  const LayoutCase& c = GetParam();
  input.SetScreenSize(c.screen.x, c.screen.y);
  Canvas& canvas = MakeCanvas();
  canvas.matchWidthOrHeight = c.match;
  RectTransform& rect = canvas.GetNode().CreateChild("rect").AddBehaviour<RectTransform>();
  rect.anchorMin = c.anchorMin;
  rect.anchorMax = c.anchorMax;
  rect.pivot = c.pivot;
  rect.anchoredPosition = c.position;
  rect.sizeDelta = c.sizeDelta;
  EXPECT_TRUE(Near(rect.ScreenRect(), c.screenRect)) << c.what;
}

// In the inset case the canvas is 1200 / 0.96225 = 1247.08 wide, so the rect is 1207.08 wide. Its
// centre sits 10 left of the canvas's, which leaves 10 units on the left and 30 on the right; 10 *
// 0.96225 = 9.6225 pixels. For the top bar matched to the height, 150 * 0.5625 = 84.375, and 1080
// - 84.375 = 995.625.
INSTANTIATE_TEST_SUITE_P(Screens, RectLayout,
                         ::testing::Values(LayoutCase{"centred point rect, half-size screen",
                                                      {540, 960},
                                                      0.5f,
                                                      {.5f, .5f},
                                                      {.5f, .5f},
                                                      {.5f, .5f},
                                                      {0, 0},
                                                      {200, 100},
                                                      {220, 455, 100, 50}},
                                           LayoutCase{"top-left corner with its pivot there",
                                                      {1080, 1920},
                                                      0.5f,
                                                      {0, 1},
                                                      {0, 1},
                                                      {0, 1},
                                                      {20, -30},
                                                      {200, 100},
                                                      {20, 1790, 200, 100}},
                                           LayoutCase{"offset pivot moves the rect, not the anchor",
                                                      {1080, 1920},
                                                      0.5f,
                                                      {.5f, .5f},
                                                      {.5f, .5f},
                                                      {0, 0},
                                                      {0, 0},
                                                      {200, 100},
                                                      {540, 960, 200, 100}},
                                           LayoutCase{"full stretch inset on every side",
                                                      {1200, 1600},
                                                      0.5f,
                                                      {0, 0},
                                                      {1, 1},
                                                      {.5f, .5f},
                                                      {-10, -10},
                                                      {-40, -60},
                                                      {9.6225f, 19.2450f, 1161.5100f, 1542.2650f}},
                                           LayoutCase{"top bar stretched across a wide screen",
                                                      {1920, 1080},
                                                      0.5f,
                                                      {0, 1},
                                                      {1, 1},
                                                      {.5f, 1},
                                                      {0, 0},
                                                      {0, 150},
                                                      {0, 930, 1920, 150}},
                                           LayoutCase{"top bar when matching the height",
                                                      {1920, 1080},
                                                      1.0f,
                                                      {0, 1},
                                                      {1, 1},
                                                      {.5f, 1},
                                                      {0, 0},
                                                      {0, 150},
                                                      {0, 995.625f, 1920, 84.375f}},
                                           LayoutCase{"bottom-right corner when matching the width",
                                                      {1920, 1080},
                                                      0.0f,
                                                      {1, 0},
                                                      {1, 0},
                                                      {1, 0},
                                                      {-10, 10},
                                                      {300, 200},
                                                      {1368.8889f, 17.7778f, 533.3333f, 355.5556f}}),
                         CaseWhat());

class NestedLayout : public UiFixture {};

TEST_F(NestedLayout, ChildrenFollowTheirParentsScaleAndRotationAboutThePivot) {
  Canvas& canvas = MakeCanvas();
  // Centred on (540, 960), the panel spans 340 to 740 by 860 to 1060; the expected values below
  // follow from that.
  RectTransform& panel = MakeRect(canvas.GetNode(), "panel", {.5f, .5f}, {0, 0}, {400, 200});
  RectTransform& corner = panel.GetNode().CreateChild("corner").AddBehaviour<RectTransform>();
  corner.Place({1, 1}, {1, 1}, {0, 0}, {100, 50});  // the panel's top-right corner
  EXPECT_TRUE(Near(corner.ScreenRect(), {640, 1010, 100, 50}));

  panel.SetScale(2.0f);
  // The child's lower-left corner is (100, 50) from the panel's centre, so doubling puts it at
  // (540 + 200, 960 + 100), and its own size doubles too.
  EXPECT_TRUE(Near(corner.ScreenRect(), {740, 1060, 200, 100})) << "scaled about the panel's centre";

  // The scale goes back to 1 first, so that the numbers below show the rotation alone.
  panel.SetScale(1.0f);
  panel.SetRotation(90);  // counter-clockwise: the top-right corner swings to the top-left
  EXPECT_NEAR(panel.Rotation(), 90, 1e-3f);
  auto corners = corner.ScreenCorners();
  // Index 2 is the corner that is top-right before rotation. A quarter turn takes its offset (200,
  // 100) to (-100, 200), hence (440, 1160). The screen rect is the upright box around the turned
  // corners, so width and height swap.
  EXPECT_TRUE(Near(corners[2], {440, 1160})) << "the corner that was top-right of the panel";
  EXPECT_TRUE(Near(corner.ScreenRect(), {440, 1060, 50, 100}));
}

TEST_F(NestedLayout, HelpersSetSizeAndAnchorsInOneGo) {
  Canvas& canvas = MakeCanvas();
  RectTransform& panel = MakeRect(canvas.GetNode(), "panel", {.5f, .5f}, {0, 0}, {400, 200});
  RectTransform& fill = panel.GetNode().CreateChild("fill").AddBehaviour<RectTransform>();
  fill.pivot = {0, 1};
  // The last two pairs are offsets from the lower-left and upper-right anchors, so negative values
  // in the second pull inwards: 400 - 10 - 30 = 360 wide and 200 - 20 - 40 = 140 tall.
  fill.Stretch({0, 0}, {1, 1}, {10, 20}, {-30, -40});
  EXPECT_TRUE(Near(fill.Rect(), {0, -140, 360, 140})) << "local units around the top-left pivot";
  EXPECT_TRUE(Near(fill.ScreenRect(), {350, 880, 360, 140}));

  // On anchors that span the 400 wide parent, a width of 100 takes a sizeDelta of 100 - 400 =
  // -300, so size and sizeDelta must not be mixed up here.
  fill.SetSize({100, 50});
  EXPECT_TRUE(Near(fill.Size(), {100, 50})) << "whatever the anchors";
  EXPECT_TRUE(Near(fill.anchorMin, {0, 0}));

  input.SetScreenSize(540, 960);  // the same layout, half the pixels
  EXPECT_TRUE(Near(fill.Size(), {100, 50}));
  // Resizing kept the top-left pivot at (350, 1020), so the rect reached down to 970; at half
  // scale that gives 175 and 485.
  EXPECT_TRUE(Near(fill.ScreenRect(), {175, 485, 50, 25}));
}

TEST_F(NestedLayout, APointTestFollowsScaleAndRotationAndRefusesASquashedRect) {
  Canvas& canvas = MakeCanvas();
  // The bar spans 400 to 600 by 490 to 510. The two points are chosen so that a quarter turn swaps
  // which one is inside.
  RectTransform& bar = MakeRect(canvas.GetNode(), "bar", {0, 0}, {500, 500}, {200, 20});
  EXPECT_TRUE(bar.ContainsScreenPoint({590, 505}));
  EXPECT_FALSE(bar.ContainsScreenPoint({500, 590}));
  bar.SetRotation(90);  // now 20 wide and 200 tall
  EXPECT_FALSE(bar.ContainsScreenPoint({590, 505}));
  EXPECT_TRUE(bar.ContainsScreenPoint({500, 590}));
  bar.SetRotation(0);
  // The bar now spans 450 to 550 by 470 to 530.
  bar.SetScale(Vec2{0.5f, 3.0f});  // 100 wide, 60 tall
  EXPECT_FALSE(bar.ContainsScreenPoint({590, 505}));
  EXPECT_TRUE(bar.ContainsScreenPoint({540, 525}));
  // A scale of zero cannot be undone, so there is no way back from the screen to local units. The
  // point tested is the centre, where the squashed rect still lies.
  bar.SetScale(Vec2{0, 1});
  EXPECT_FALSE(bar.ContainsScreenPoint({500, 500})) << "a rect scaled to nothing holds no point";
}

}  // namespace
}  // namespace sf::test
