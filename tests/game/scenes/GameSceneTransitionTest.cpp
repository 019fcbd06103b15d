// The game scene's transitions: its loader uncovers the scene as it starts
// and carries the match's reloads, so a retry pressed twice quickly loads the
// scene once, after the exit and the hold.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "content/sprites/CircleSprite.h"
#include "engine/ui/Canvas.h"
#include "game/match/GameManager.h"
#include "game/scenes/SceneLoader.h"
#include "game/scenes/TransitionPanels.h"
#include "game/scenes/TransitionSettingsReader.h"
#include "tests/support/GameHarness.h"

namespace sf::test {
namespace {

// Checks the real game scene's own transition settings: the entry must clear the screen, and a
// retry must reload the scene, within short limits. The tests boot the scene, step frames and
// watch two things: the back panel, which is there while the scene is covered, and the game
// manager's id, which changes when the scene is rebuilt. The constructor clears an environment
// variable before Boot, so a value set on the machine cannot change the outcome.
class GameSceneTransitions : public ::testing::Test {
 protected:
  GameSceneTransitions() { unsetenv(kTransitionVariable); }
  SceneLoader& Loader() {
    SceneLoader* loader = SceneLoader::Instance();
    if (!loader) throw std::runtime_error("the game scene has no scene loader");
    return *loader;
  }
  Node* Panel() { return game.GetWorld().Scenes().ActiveScene().FindDeep(TransitionPanels::kBackPanel); }
  GameHarness game;
};

TEST_F(GameSceneTransitions, TheSceneStartsCoveredAndUncoversQuickly) {
  game.Boot();
  ASSERT_EQ(game.GetWorld().Find<SceneTransitions>(), static_cast<SceneTransitions*>(&Loader()));
  EXPECT_EQ(Loader().resources.circle, CircleSprite());
  Node* panel = Panel();
  ASSERT_NE(panel, nullptr) << "the entry covers the first frame";
  Canvas* canvas = panel->Parent()->GetBehaviour<Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(Canvas::InDrawOrder(game.GetWorld()).back(), canvas) << "above every other canvas";
  game.RunFor(Loader().durationEntry + 0.05);
  EXPECT_EQ(Panel(), nullptr) << "out of the player's way";
  EXPECT_LE(Loader().durationEntry, 0.5f);
}

TEST_F(GameSceneTransitions, RetryPressedTwiceQuicklyLoadsTheSceneOnce) {
  game.Boot();
  game.RunFor(1);
  std::set<ObjectId> managers{GameManager::Instance()->Id()};
  double pressed = game.GetWorld().GetClock().Time();
  GameManager::Instance()->Retry();
  game.RunFor(0.1);
  GameManager::Instance()->Retry();
  double loadedAt = -1;
  // 180 frames are 3 s, well past a second exit and hold, so a second load would show up as a
  // third id.
  for (int frame = 0; frame < 180; ++frame) {
    game.Step();
    // insert reports true only for an id not seen before, and the loadedAt test keeps the first
    // such moment.
    if (managers.insert(GameManager::Instance()->Id()).second && loadedAt < 0)
      loadedAt = game.GetWorld().GetClock().Time();
  }
  EXPECT_EQ(managers.size(), 2u) << "the scene was loaded once";
  const SceneLoader& loader = Loader();
  // The exit's length depends on the animation: a double slide adds 0.15 s for its second panel, a
  // circle adds its circleEntryDuration.
  double exit = loader.durationExit;
  if (loader.animationTypeExit == AnimationType::Slide && loader.slideTypeExit == SlideType::Double)
    exit += 0.15;
  if (loader.animationTypeExit == AnimationType::Circle) exit += loader.circleEntryDuration;
  EXPECT_NEAR(loadedAt - pressed, exit + loader.holdDuration, 3.0 / 60) << "after the exit and the hold";
  EXPECT_LE(exit + loader.holdDuration, 0.7) << "quick";
}

}  // namespace
}  // namespace sf::test
