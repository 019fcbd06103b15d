#include "content/GameScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/match/GameManager.h"
#include "game/services/Console.h"
#include "game/services/FBAnalytics.h"

namespace sf {

namespace {
std::shared_ptr<const AudioClip> NamedClip(const char* name) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  return clip;
}
}  // namespace

void BuildGameScene(Scene& scene) {
  World& world = scene.GetWorld();
  // Lives for the whole run; the copy of every later load removes itself.
  world.CreateNode("FBAnalytics").AddBehaviour<FBAnalytics>();

  Node& managerNode = world.CreateNode("GameManager");
  auto& manager = managerNode.AddBehaviour<GameManager>();

  Node& dropNode = managerNode.CreateChild("WaterDrop");
  auto& drop = dropNode.AddBehaviour<AudioSource>();
  drop.clip = NamedClip("waterDrop");
  manager.waterDrop = &drop;

  Node& winNode = managerNode.CreateChild("LevelWin");
  manager.levelWin = &winNode.AddBehaviour<AudioSource>();
  manager.levelWinSounds = {NamedClip("levelWin1"), NamedClip("levelWin2"), NamedClip("levelWin3")};

  world.CreateNode("Console").AddBehaviour<Console>();
}

}  // namespace sf
