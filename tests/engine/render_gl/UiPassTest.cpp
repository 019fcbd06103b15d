// The user interface drawn over the 3D frame: panels in their colour where
// their rect lies, the scene untouched elsewhere, alpha blended, later
// siblings on top, text in its colour, and the UI still drawn with no camera.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "tests/engine/render_gl/GlTestSupport.h"

namespace sf::test {
namespace {

class UiPassTest : public GlRendererFixture {
 protected:
  void SetUp() override {
    GlRendererFixture::SetUp();
    if (IsSkipped()) return;
    input.SetScreenSize(kWidth, kHeight);
    world.SetService<Input>(&input);
    canvas = &world.CreateNode("Canvas").AddBehaviour<Canvas>();
  }
  /// A panel of `color` covering the fractions [min, max] of the screen.
  UiImage& Panel(const char* name, Color color, Vec2 min, Vec2 max) {
    Node& node = canvas->GetNode().CreateChild(name);
    node.AddBehaviour<RectTransform>().Stretch(min, max);
    UiImage& image = node.AddBehaviour<UiImage>();
    image.color = color;
    return image;
  }

  Input input;
  Canvas* canvas = nullptr;
};

TEST_F(UiPassTest, PanelsCoverTheSceneWhereTheyLieAndBlendByAlpha) {
  AddCamera();
  Panel("Top", {1, 0, 0, 1}, {0, 0.5f}, {1, 1});
  Panel("Veil", {1, 1, 1, 0.5f}, {0, 0}, {0.5f, 0.25f});
  Panel("Over", {0, 1, 0, 1}, {0.25f, 0.75f}, {0.75f, 1});  // a later sibling on top of "Top"
  Image frame = Frame();
  EXPECT_LT(ColorDistance(PixelAt(frame, 5, 5), {1, 0, 0, 1}), 0.02f) << "top-left under the red panel";
  EXPECT_LT(ColorDistance(PixelAt(frame, kWidth / 2, 5), {0, 1, 0, 1}), 0.02f) << "the later sibling on top";
  EXPECT_LT(ColorDistance(PixelAt(frame, kWidth - 5, kHeight / 2 + 20), kClear), 0.02f)
      << "no panel: the scene";
  Color veiled = PixelAt(frame, 5, kHeight - 5);
  Color expected = Lerp(kClear, Color{1, 1, 1, 1}, 0.5f);
  EXPECT_LT(ColorDistance(veiled, expected), 0.03f) << "half-transparent white over the sky";
}

TEST_F(UiPassTest, TextShowsInItsColourAndTheUiDrawsWithoutACamera) {
  Node& node = canvas->GetNode().CreateChild("Label");
  node.AddBehaviour<RectTransform>().Stretch();
  UiText& text = node.AddBehaviour<UiText>();
  text.text = "<color=#FFFF00>WWWW</color>";
  text.fontSize = 400;
  Image frame = Frame();
  int yellow = 0;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x)
      if (ColorDistance(PixelAt(frame, x, y), {1, 1, 0, 1}) < 0.05f) ++yellow;
  EXPECT_GT(yellow, 200) << "the glyphs are drawn in the tag's colour";
}

}  // namespace
}  // namespace sf::test
