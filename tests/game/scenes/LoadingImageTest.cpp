// The loading icon's loop: half a turn in 1 s, back to no turn at once while
// it shrinks to nothing in 0.4 s, back to its full size in 0.4 s, and again;
// it stops with its node.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/App.h"
#include "engine/core/World.h"
#include "game/scenes/LoadingImage.h"

namespace sf::test {
namespace {

class LoadingIcon : public ::testing::Test {
 protected:
  LoadingIcon() {
    app.GetWorld().Scenes().Register("Loading", [](Scene&) {});
    app.Boot(0);
    icon = &app.GetWorld().CreateNode("LoadingIcon");
    icon->SetLocalScale({2, 2, 2});
    icon->AddBehaviour<LoadingImage>();
    app.Step();  // starts, and the loop takes its first step
  }
  /// Runs until `seconds` of game time after the icon started.
  void RunTo(double seconds) { app.RunGameTime(seconds - (app.GetWorld().GetClock().Time() - start), 1000); }
  /// The icon's turn about the viewing axis in degrees, in (-180, 180].
  float Turn() const {
    float z = icon->LocalEulerAngles().z;
    return z > 180.5f ? z - 360 : z;
  }
  float Size() const { return icon->LocalScale().x; }

  App app{AppConfig{}};
  Node* icon = nullptr;
  double start = 0;
};

TEST_F(LoadingIcon, TurnsHalfWayThenShrinksAndGrowsBackInALoop) {
  start = app.GetWorld().GetClock().Time() - 1.0 / 60;
  RunTo(0.5);
  EXPECT_GT(Turn(), 45);
  EXPECT_LT(Turn(), 180);
  EXPECT_FLOAT_EQ(Size(), 2) << "full size while it turns";

  RunTo(1.2);
  EXPECT_NEAR(Turn(), 0, 0.01f) << "straight back to no turn once half a turn is done";
  EXPECT_GT(Size(), 0);
  EXPECT_LT(Size(), 2);

  RunTo(1.38);
  EXPECT_NEAR(Size(), 0, 0.1f) << "nearly nothing at the end of the shrink";
  RunTo(1.81);
  EXPECT_NEAR(Size(), 2, 0.01f) << "back to the size it started with";

  RunTo(2.3);
  EXPECT_GT(Turn(), 45) << "the next round";
  EXPECT_NEAR(Size(), 2, 0.01f);
}

TEST_F(LoadingIcon, StopsWithItsNode) {
  TweenManager& tweens = app.Tweens();
  EXPECT_GT(tweens.ActiveCount(), 0u);
  app.GetWorld().Destroy(icon);
  app.Step(2);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

}  // namespace
}  // namespace sf::test
