// UI tweens reach their end values, run on real time when told to (a paused
// game's menus), and die with what they animate.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiFixture.h"

namespace sf::test {
namespace {

// Animates one image on a canvas and steps the world a fixed number of frames to see where each
// tween stands. The helpers create tweens in the shared tweens manager, which advances them by
// game time or real time and drops them when they finish, are killed or lose their node. Frame
// counts are chosen against the durations, at 60 frames a second, so changing one means changing
// the other.
class UiTweensTest : public UiFixture {
 protected:
  UiTweensTest() : canvas(MakeCanvas()) {
    image = &MakeImage(canvas.GetNode(), "Coin", {500, 500}, {100, 100});
    rect = image->GetNode().GetBehaviour<RectTransform>();
  }
  Canvas& canvas;
  UiImage* image = nullptr;
  RectTransform* rect = nullptr;
};

TEST_F(UiTweensTest, EachPropertyReachesItsEnd) {
  UiText& label = image->GetNode().CreateChild("Label").AddBehaviour<UiText>();
  CanvasGroup& group = canvas.GetNode().AddBehaviour<CanvasGroup>();
  // OutBack overshoots before it settles, so the exact check below shows the scale does not stay
  // past 1.5.
  ScaleTo(tweens, *rect, 1.5f, 0.3f).SetEase(Ease::OutBack);
  AnchorPosTo(tweens, *rect, {10, 20}, 0.3f);
  SizeDeltaTo(tweens, *rect, {300, 50}, 0.3f);
  RotateTo(tweens, *rect, 720, 0.3f).SetEase(Ease::Linear);
  FillTo(tweens, *image, 0.4f, 0.3f);
  ColorTo(tweens, label, Color{1, 0, 0, 1}, 0.3f);
  FadeTo(tweens, *image, 0.25f, 0.3f);
  FadeTo(tweens, group, 0, 0.3f);
  // Nine frames are 0.15 s, half of the 0.3 s. The linear turn is then at 360 of 720 degrees,
  // which reads as 0; a shortest-path rotation would never turn at all.
  Step(9);
  EXPECT_NEAR(rect->Rotation(), 0, 0.5f) << "half of two turns is a whole turn";
  // Now 21 frames, 0.35 s, have passed, so every tween is past its end.
  Step(12);
  EXPECT_TRUE(Near(rect->Scale(), {1.5f, 1.5f}, 1e-6f));
  EXPECT_TRUE(Near(rect->anchoredPosition, {10, 20}, 1e-6f));
  EXPECT_TRUE(Near(rect->sizeDelta, {300, 50}, 1e-6f));
  EXPECT_EQ(image->fillAmount, 0.4f);
  EXPECT_EQ(label.color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(image->color.a, 0.25f);
  EXPECT_EQ(group.alpha, 0.0f);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(UiTweensTest, OnlyATweenThatIgnoresTheTimeScaleRunsWhilePaused) {
  world.GetClock().SetTimeScale(0);
  TweenRef menu = ScaleTo(tweens, *rect, 2.0f, 0.5f).SetUpdate(true);
  TweenRef game = AnchorPosTo(tweens, *rect, {100, 0}, 0.5f);
  // Forty frames are about 0.67 s of real time, longer than both 0.5 s tweens, yet no game time
  // passes.
  Step(40);
  EXPECT_FALSE(menu.IsActive());
  EXPECT_TRUE(Near(rect->Scale(), {2, 2}, 1e-6f));
  EXPECT_TRUE(game.IsActive());
  EXPECT_TRUE(Near(rect->anchoredPosition, {500, 500}, 1e-6f)) << "where it started";

  tweens.SetDefaultIgnoreTimeScale(true);  // how a pause menu builds its tweens
  TweenRef fade = FadeTo(tweens, *image, 0, 0.2f);
  // Switched back before any frame runs. The fade still finishes while paused, so a tween takes
  // the default when it is made.
  tweens.SetDefaultIgnoreTimeScale(false);
  Step(15);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(image->color.a, 0.0f);
}

TEST_F(UiTweensTest, TweensDieWithTheirNodeAndCanBeKilledByIt) {
  TweenRef spin = RotateTo(tweens, *rect, 360, 1.0f);
  TweenRef fill = FillTo(tweens, *image, 0, 1.0f);
  // The node is the target for both tweens, although one turns the rect and the other fills the
  // image.
  EXPECT_EQ(tweens.KillTarget(&image->GetNode()), 2);
  EXPECT_FALSE(spin.IsActive());

  TweenRef grow = ScaleTo(tweens, *rect, 3.0f, 1.0f);
  Step(2);
  // Only four of the tween's sixty frames run in total, so it can end here only because its node
  // is gone.
  world.Destroy(&image->GetNode());
  Step(2);
  EXPECT_FALSE(grow.IsActive());
}

}  // namespace
}  // namespace sf::test
