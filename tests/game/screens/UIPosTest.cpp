// UIPos: an element that slides to its place for each state, stays put on
// Pause, and, set to go after a lost match, is removed animDur after the loss.
#include <gtest/gtest.h>

#include "content/screens/ScreenWidgets.h"
#include "game/screens/UIPos.h"
#include "tests/game/screens/ScreensFixture.h"

namespace sf::test {
namespace {

class UIPosSlides : public ScreensFixture {
 protected:
  void AddBadge() {
    Node& canvas = Ui().GetNode();
    RectTransform& rect = AddRect(canvas, "badge", {anchors::kCenter, {0, 0}, {100, 100}});
    SlideWithState(rect.GetNode(), {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}, true, GameState::Over);
  }
};

TEST_F(UIPosSlides, SlidesPerStateAndIsRemovedHalfASecondAfterALoss) {
  Boot();
  AddBadge();
  game.Step();
  PlayToStart();
  game.RunFor(0.5);
  EXPECT_EQ(At("badge"), (Vec2{20, 0}));
  FallOff();
  game.RunFor(0.3);
  ASSERT_TRUE(Exists("badge"));
  EXPECT_GT(At("badge").x, 35);
  game.RunFor(0.15);
  EXPECT_FALSE(Exists("badge")) << "removed " << UIManager::animDur << " s after the loss";
}

TEST_F(UIPosSlides, PauseMovesNothing) {
  Boot();
  AddBadge();
  game.Step();
  PlayToStart();
  game.RunFor(0.5);
  GameManager::Instance()->SetGameState(GameState::Pause);
  game.RunFor(0.5);
  EXPECT_EQ(At("badge"), (Vec2{20, 0}));
}

}  // namespace
}  // namespace sf::test
