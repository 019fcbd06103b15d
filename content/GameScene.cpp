#include "content/GameScene.h"

#include "content/arena/PlatformShapes.h"
#include "content/assets/TextAssets.h"
#include "content/prefabs/ArenaPrefabs.h"
#include "content/prefabs/PlatformPrefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/match/GameManager.h"
#include "game/match/PlayersSpawner.h"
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

  MeshRenderer& water = BuildWater(world);
  auto& spawner = world.CreateNode("PlayersSpawner").AddBehaviour<PlayersSpawner>();
  spawner.playerNamesText = std::string(PlayerNamesText());
  spawner.spinnerColorsText = std::string(SpinnerColorsText());
  spawner.platformColorsText = std::string(PlatformColorsText());
  spawner.waterColorsText = std::string(WaterColorsText());
  for (size_t i = 0; i < PlatformShapeCount(); ++i) spawner.platforms.push_back(MakePlatformPrefab(i));
  spawner.playerPrefab = MakePlayerPrefab();
  spawner.enemyPrefab = MakeEnemyPrefab();
  spawner.hurdlePrefabs = MakeHurdlePrefabs();
  spawner.envItemPrefabs = MakeEnvItemPrefabs();
  spawner.water = &water;
}

}  // namespace sf
