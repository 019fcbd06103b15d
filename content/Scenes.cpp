/*
 * Binds the game scene's name to the functions that build and prepare it.
 */
#include "content/Scenes.h"

#include "content/GameScene.h"
#include "content/GameSceneAssets.h"
#include "engine/core/World.h"

namespace sf {

void RegisterScenes(World& world) {
  world.Scenes().Register(Scenes::GameName, BuildGameScene, PrepareGameScene);
}

}  // namespace sf
