// The match's reloads go through the scene's loader: the game manager's
// retry, pressed twice quickly, loads the scene once, after the exit and the
// hold; with no loader in the scene the engine reloads it directly.
#include <gtest/gtest.h>

#include <set>

#include "game/match/GameManager.h"
#include "tests/game/scenes/SceneLoaderFixture.h"

namespace sf::test {
namespace {

class MatchReload : public SceneLoaderFixture {
 protected:
  MatchReload() {
    settings.animationTypeExit = AnimationType::Slide;
    settings.slideTypeExit = SlideType::Double;
    settings.durationExit = 0.3f;
    settings.holdDuration = 0.1f;
    populate = [](Scene& scene) { scene.GetWorld().CreateNode("GameManager").AddBehaviour<GameManager>(); };
  }
};

TEST_F(MatchReload, RetryPressedTwiceQuicklyLoadsTheSceneOnce) {
  BootIdle();
  std::set<ObjectId> managers{GameManager::Instance()->Id()};
  double pressed = Now();
  GameManager::Instance()->Retry();
  RunFor(0.1);
  GameManager::Instance()->Retry();
  double loadedAt = -1;
  for (int frame = 0; frame < 180; ++frame) {
    Step();
    if (managers.insert(GameManager::Instance()->Id()).second && loadedAt < 0) loadedAt = Now();
  }
  EXPECT_EQ(managers.size(), 2u) << "the scene was loaded once";
  EXPECT_EQ(Builds("First"), 2u);
  EXPECT_NEAR(loadedAt - pressed, 0.3 + 0.15 + 0.1, 3.0 / 60) << "after the second panel and the hold";
}

TEST_F(MatchReload, WithoutALoaderTheEngineReloadsTheSceneAtOnce) {
  BootIdle();
  GetWorld().Destroy(&Loader().GetNode());
  Step();
  ObjectId before = GameManager::Instance()->Id();
  GameManager::Instance()->Retry();
  Step();
  ASSERT_NE(GameManager::Instance(), nullptr);
  EXPECT_NE(GameManager::Instance()->Id(), before);
}

}  // namespace
}  // namespace sf::test
