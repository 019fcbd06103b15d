// World text labels: glyphs in the label's colour, inline sprites in their
// own colours, an outline round the glyphs when asked, and labels that have
// nothing to show (no text, a sprite the set lacks) drawing nothing.
#include <gtest/gtest.h>

#include "engine/render/TextLabel.h"
#include "tests/engine/render_gl/GlTestSupport.h"

namespace sf::test {
namespace {

constexpr Color kRed{0.95f, 0.1f, 0.1f, 1};
constexpr Color kGreen{0.1f, 0.9f, 0.2f, 1};

class LabelTest : public GlRendererFixture {
 protected:
  TextLabel& AddLabel(std::string text, float fontSize = 1.2f) {
    TextLabel& label = world.CreateNode("Label").AddBehaviour<TextLabel>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    return label;
  }
  static int CountNear(const Image& image, const Color& c, float tolerance) {
    return image.width * image.height - CountUnlike(image, c, tolerance);
  }
};

TEST_F(LabelTest, GlyphsShowInTheLabelColour) {
  AddCamera();
  TextLabel& label = AddLabel("HH");
  label.color = kRed;
  const Image image = Frame();
  EXPECT_GT(CountNear(image, kRed, 0.02f), 200);
  EXPECT_EQ(renderer->Stats().labelQuads, 2u);
  EXPECT_EQ(CountNear(image, Color::Black(), 0.3f), 0) << "no outline unless asked";
}

/// The columns of `image` that show `c`: the first and the last (-1, -1 when none).
std::pair<int, int> ColumnsShowing(const Image& image, const Color& c) {
  int first = -1, last = -1;
  for (int x = 0; x < image.width; ++x)
    for (int y = 0; y < image.height; ++y)
      if (ColorDistance(PixelAt(image, x, y), c) < 0.05f) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  return {first, last};
}

struct EdgeCase {
  const char* name;
  float x;  ///< where the label stands, across the view
};

class LabelAtTheEdge : public LabelTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(LabelAtTheEdge, AskedToKeepOnScreenItIsMovedInWhole) {
  AddCamera();
  TextLabel& label = AddLabel("HHHH", 0.8f);
  label.color = kRed;
  label.GetNode().SetPosition({GetParam().x, 0, 0});
  const auto [cutFirst, cutLast] = ColumnsShowing(Frame(), kRed);
  ASSERT_GE(cutFirst, 0) << "part of it shows";
  EXPECT_TRUE(cutFirst == 0 || cutLast == kWidth - 1) << "left as it stands, it runs past the edge";
  label.keepOnScreen = true;
  const auto [first, last] = ColumnsShowing(Frame(), kRed);
  EXPECT_GT(first, 0) << "whole on the left";
  EXPECT_LT(last, kWidth - 1) << "whole on the right";
  EXPECT_GT(last - first, cutLast - cutFirst) << "more of it shows";
}

INSTANTIATE_TEST_SUITE_P(Sides, LabelAtTheEdge,
                         ::testing::Values(EdgeCase{"Left", -1.9f}, EdgeCase{"Right", 1.9f}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(LabelTest, AnOutlineRimsTheGlyphs) {
  AddCamera();
  TextLabel& label = AddLabel("HH");
  label.color = kRed;
  label.outlineWidth = 0.1f;
  label.outlineColor = Color::Black();
  const Image image = Frame();
  EXPECT_GT(CountNear(image, kRed, 0.02f), 100);
  EXPECT_GT(CountNear(image, Color::Black(), 0.05f), 100);
}

TEST_F(LabelTest, InlineSpritesKeepTheirOwnColours) {
  AddCamera();
  auto set = std::make_shared<SpriteSet>();
  set->name = "flags";
  Image green(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) green.Set(x, y, kGreen);
  set->sprites.push_back(green);
  TextLabel& label = AddLabel("<sprite=0>", 2.0f);
  label.color = kRed;  // tints glyphs, not sprites
  label.sprites = set;
  const Image image = Frame();
  EXPECT_LT(ColorDistance(Center(image), kGreen), 0.02f);

  label.text = "<sprite=7>";  // the set has no sprite 7
  EXPECT_EQ(CountUnlike(Frame(), kClear), 0);
  label.sprites = nullptr;
  label.text = "<sprite=0>";
  EXPECT_EQ(CountUnlike(Frame(), kClear), 0);
}

TEST_F(LabelTest, AFlatLabelFacesItsNodesForwardAndABillboardTheCamera) {
  AddCamera();
  TextLabel& label = AddLabel("HH");
  label.billboard = false;
  label.GetNode().SetLocalEulerAngles({0, 90, 0});  // edge on to the camera
  EXPECT_LT(CountUnlike(Frame(), kClear), 50);
  label.billboard = true;
  EXPECT_GT(CountUnlike(Frame(), kClear), 200);
  label.text.clear();
  EXPECT_EQ(CountUnlike(Frame(), kClear), 0);
}

}  // namespace
}  // namespace sf::test
