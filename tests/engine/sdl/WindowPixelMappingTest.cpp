// Window points and touch fractions to the game's pixels, on ordinary and
// high-DPI screens and on a window that reports no size.
#include "engine/platform/sdl/WindowPixelMapping.h"
#include "tests/engine/sdl/SdlTestSupport.h"

#include <gtest/gtest.h>

namespace sf::test {
namespace {

// One screen and two inputs on it, a window point and a touch fraction, each with the pixel it
// must map to.
struct MappingCase {
  const char* name;
  IntSize window, drawable;
  Vec2 point;      // window points, y down
  Vec2 fromPoint;  // expected pixels, y up
  Vec2 fraction;   // touch position, 0..1, y down
  Vec2 fromFraction;
};

void PrintTo(const MappingCase& c, std::ostream* os) { *os << c.name; }

class WindowPixelMappingTest : public ::testing::TestWithParam<MappingCase> {};

TEST_P(WindowPixelMappingTest, MapsToDrawablePixelsWithYUp) {
  const MappingCase& c = GetParam();
  WindowPixelMapping mapping(c.window, c.drawable);
  // Compared exactly, which works because the cases use scales and fractions that floats hold
  // without rounding.
  EXPECT_EQ(mapping.FromWindowPoint(c.point.x, c.point.y), c.fromPoint);
  EXPECT_EQ(mapping.FromNormalised(c.fraction.x, c.fraction.y), c.fromFraction);
}

// A point is scaled to pixels, then flipped. With the high-DPI sizes the scale is 1080 / 540 = 2,
// so (100, 200) becomes (200, 400) and then y = 1920 - 400 = 1520. A fraction needs only the
// drawable: 0.25 * 1920 = 480 from the top, so 1440. An empty drawable is replaced by the window
// size, and an empty window gives a scale of 1 instead of a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Screens, WindowPixelMappingTest,
    ::testing::Values(
        MappingCase{
            "OnePixelPerPoint", {540, 960}, {540, 960}, {100, 200}, {100, 760}, {0.5f, 0.25f}, {270, 720}},
        MappingCase{"TopLeftCornerIsTheTopEdge", {540, 960}, {540, 960}, {0, 0}, {0, 960}, {0, 0}, {0, 960}},
        MappingCase{"HighDpiDoublesPoints",
                    {540, 960},
                    {1080, 1920},
                    {100, 200},
                    {200, 1520},
                    {0.5f, 0.25f},
                    {540, 1440}},
        MappingCase{"UnevenScalePerAxis", {500, 1000}, {750, 1500}, {10, 10}, {15, 1485}, {1, 1}, {750, 0}},
        MappingCase{"NoDrawableFallsBackToPoints",
                    {540, 960},
                    {0, 0},
                    {100, 200},
                    {100, 760},
                    {0.5f, 0.5f},
                    {270, 480}},
        MappingCase{
            "NoWindowSizeKeepsOnePixelPerPoint", {0, 0}, {540, 960}, {100, 200}, {100, 760}, {0, 1}, {0, 0}}),
    [](const ::testing::TestParamInfo<MappingCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace sf::test
