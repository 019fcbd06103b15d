#include "content/GameScene.h"

#include "content/GameSceneLists.h"
#include "content/arena/PlatformShapes.h"
#include "content/prefabs/ArenaPrefabs.h"
#include "content/prefabs/CameraRigPrefab.h"
#include "content/prefabs/KillFeedPrefab.h"
#include "content/prefabs/PlatformPrefab.h"
#include "content/scenes/TransitionCanvas.h"
#include "content/screens/GameScreens.h"
#include "content/sounds/SoundClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/WaterSurface.h"
#include "game/camera/CameraControl.h"
#include "game/combat/Joystick.h"
#include "game/combat/PlayersSpawner.h"
#include "game/match/GameManager.h"
#include "game/scenes/SceneLoader.h"
#include "game/screens/CoinOffers.h"
#include "game/screens/MatchPayout.h"
#include "game/screens/Popup.h"
#include "game/services/Ads.h"
#include "game/services/Ads_SDK.h"
#include "game/services/Console.h"
#include "game/services/FBAnalytics.h"

namespace sf {

namespace {

/// The game scene's transitions, chosen in docs/transitions.md: a quick fade in as a match
/// scene starts, and a two-colour wipe across the screen before a reload.
TransitionSettings GameSceneTransitions() {
  constexpr Color kNight{0.106f, 0.086f, 0.251f, 1};  // #1B1640, the colour the screen is covered in
  constexpr Color kViolet{0.431f, 0.31f, 0.949f, 1};  // #6E4FF2, the leading band of the wipe
  TransitionSettings t;
  t.durationEntry = 0.35f;
  t.animationTypeEntry = AnimationType::Fade;
  t.easeEntry = Ease::OutQuad;
  t.backPanelColorEntry = t.frontPanelColorEntry = kNight;
  t.circleSlideEntry = CircleSlide::Static;
  t.circleSizeEntry = 160;
  t.circleExitEase = Ease::InBack;
  t.circleExitDuration = 0.25f;
  t.durationExit = 0.3f;
  t.animationTypeExit = AnimationType::Slide;
  t.slideTypeExit = SlideType::Double;
  t.slideDirectionExit = SlideDirection::LeftToRight;
  t.easeExit = Ease::OutCubic;
  t.backPanelColorExit = kViolet;
  t.frontPanelColorExit = kNight;
  t.circleSlideExit = CircleSlide::Static;
  t.circleSizeExit = 160;
  t.circleEntryEase = Ease::OutBack;
  t.circleEntryDuration = 0.25f;
  t.holdDuration = 0.1f;
  return t;
}

}  // namespace

void BuildGameScene(Scene& scene) {
  World& world = scene.GetWorld();
  // Lives for the whole run; the copy of every later load removes itself.
  world.CreateNode("FBAnalytics").AddBehaviour<FBAnalytics>();
  // Rewarded videos: lives for the whole run; the copies later scenes make remove themselves.
  Node& adsNode = world.CreateNode("Ads");
  adsNode.AddBehaviour<Ads>();
  adsNode.AddBehaviour<Ads_SDK>();
  // The coin packs' counters and timers: live for the whole run, like the videos.
  world.CreateNode("CoinOffers").AddBehaviour<CoinOffers>();

  Node& managerNode = world.CreateNode("GameManager");
  auto& manager = managerNode.AddBehaviour<GameManager>();

  Node& dropNode = managerNode.CreateChild("WaterDrop");
  auto& drop = dropNode.AddBehaviour<AudioSource>();
  drop.clip = WaterDropClip();
  manager.waterDrop = &drop;

  Node& winNode = managerNode.CreateChild("LevelWin");
  manager.levelWin = &winNode.AddBehaviour<AudioSource>();
  manager.levelWinSounds = LevelWinClips();

  world.CreateNode("Console").AddBehaviour<Console>();
  // Uncovers the scene as it starts and covers it before the match reloads it.
  auto& loader = world.CreateNode("SceneLoader").AddBehaviour<SceneLoader>();
  static_cast<TransitionSettings&>(loader) = GameSceneTransitions();
  loader.resources = GameTransitionResources();
  BuildGameScreens(world);
  world.CreateNode("MatchPayout").AddBehaviour<MatchPayout>();

  // The drag joystick: a finger's travel across the whole screen width moves its
  // marker 12 m, so even a short drag points the spinner clearly.
  Node& joystick = world.CreateNode("Joystick");
  joystick.SetLocalScale({12, 12, 12});
  joystick.AddBehaviour<Joystick>();
  BuildKillFeed(world);

  MeshRenderer& water = BuildWater(world);
  CameraControl& camera = BuildCameraRig(world);
  camera.water = &water.GetNode().AddBehaviour<WaterSurface>();
  auto& spawner = world.CreateNode("PlayersSpawner").AddBehaviour<PlayersSpawner>();
  spawner.collection.openCoinOffers = [] { Popup::Coins(); };
  spawner.names = PlayerNames();
  spawner.spinnerColors = SpinnerColors();
  spawner.platformColorSets = PlatformColorSets();
  spawner.waterColors = WaterColors();
  for (size_t i = 0; i < PlatformShapeCount(); ++i) spawner.platforms.push_back(MakePlatformPrefab(i));
  spawner.playerPrefab = MakePlayerPrefab();
  spawner.enemyPrefab = MakeEnemyPrefab();
  spawner.hurdlePrefabs = MakeHurdlePrefabs();
  spawner.envItemPrefabs = MakeEnvItemPrefabs();
  spawner.water = &water;
}

}  // namespace sf
