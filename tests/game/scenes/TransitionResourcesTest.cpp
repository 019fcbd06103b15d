// The resources transitions draw with: the "Circle" sprite is a crisp white
// disc (solid inside, clear outside, a narrow smooth rim, white everywhere so
// tinting gives exactly the tint), and the "Canvas" template draws above
// every other canvas of the game.
#include <gtest/gtest.h>

#include <cmath>

#include "content/scenes/TransitionCanvas.h"
#include "content/sprites/CircleSprite.h"
#include "engine/app/App.h"
#include "engine/ui/Canvas.h"

namespace sf::test {
namespace {

TEST(CircleSpriteTest, IsACrispWhiteDisc) {
  auto circle = CircleSprite();
  ASSERT_NE(circle, nullptr);
  ASSERT_EQ(circle->width, kCircleSpriteSize);
  ASSERT_EQ(circle->height, kCircleSpriteSize);
  EXPECT_EQ(circle, CircleSprite()) << "built once and shared";

  const float centre = kCircleSpriteSize / 2.0f;
  int rimPixels = 0;
  for (int y = 0; y < circle->height; ++y) {
    for (int x = 0; x < circle->width; ++x) {
      const uint8_t* p = circle->At(x, y);
      ASSERT_TRUE(p[0] == 255 && p[1] == 255 && p[2] == 255) << "white at " << x << ", " << y;
      float d = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
      if (d < centre - 1.5f) {
        ASSERT_EQ(p[3], 255) << "solid inside, at " << x << ", " << y;
      }
      if (d > centre + 0.5f) {
        ASSERT_EQ(p[3], 0) << "clear outside, at " << x << ", " << y;
      }
      if (p[3] > 0 && p[3] < 255) {
        ++rimPixels;
        ASSERT_NEAR(d, centre - 0.5f, 1.0f) << "only the rim is in between";
      }
      ASSERT_EQ(p[3], circle->At(circle->width - 1 - x, y)[3]) << "round in every direction";
      ASSERT_EQ(p[3], circle->At(y, x)[3]);
    }
  }
  EXPECT_GT(rimPixels, kCircleSpriteSize * 2) << "the rim is smoothed all the way round";
  EXPECT_EQ(circle->At(0, kCircleSpriteSize / 2)[3] > 64, true) << "the disc reaches the picture's edges";
}

TEST(TransitionCanvasTest, DrawsAboveEveryOtherCanvas) {
  App app{AppConfig{}};
  World& world = app.GetWorld();
  world.Scenes().Register("Any", [](Scene&) {});
  app.Boot(0);
  Canvas& video = world.CreateNode("VideoOverlay").AddBehaviour<Canvas>();
  video.sortOrder = 30000;  // the highest canvas the game has besides the transitions
  TransitionResources resources = GameTransitionResources();
  EXPECT_EQ(resources.circle, CircleSprite());
  Node& made = world.Instantiate(resources.canvas);
  EXPECT_EQ(made.Name(), "TransitionCanvas");
  ASSERT_NE(made.GetBehaviour<Canvas>(), nullptr);
  auto order = Canvas::InDrawOrder(world);
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order.back(), made.GetBehaviour<Canvas>()) << "drawn and hit tested last, so on top";
}

}  // namespace
}  // namespace sf::test
