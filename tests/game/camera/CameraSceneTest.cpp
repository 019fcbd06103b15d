// The camera rig in the real game scene: its layout, the main camera, the
// links the spawner and spinners use, the water it is handed, the spinner rig
// on the player's spinner, and a new rig with every new scene.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/WaterSurface.h"
#include "game/camera/CameraControl.h"
#include "game/camera/SpinnerCam.h"
#include "game/combat/PlayersSpawner.h"
#include "game/match/GameManager.h"
#include "tests/support/ArenaFixture.h"

namespace sf::test {
namespace {

using CameraSceneTest = ArenaFixture;

// Boots the real game scene and checks the rig's wiring before any play: root, gimbal and camera
// nested in that order, one main camera, and the same player spinner held by the spawner, the
// camera and the spinner rig. Play then starts, which sets the water sizes, and a short run shows
// both rigs following. The second test loads the scene again and expects the same links on a new
// rig, with nothing left of the old one.
TEST_F(CameraSceneTest, TheRigIsBuiltWiredAndFollowsThePlayersSpinner) {
  BootAtMission(2);
  CameraControl* control = CameraControl::Instance();
  ASSERT_NE(control, nullptr);
  Node& root = control->GetNode();
  EXPECT_EQ(root.Name(), "CameraRig");
  EXPECT_EQ(root.Parent(), nullptr);
  Node* gimbal = control->gimble.Get();
  Node* cameraNode = control->camT.Get();
  ASSERT_NE(gimbal, nullptr);
  ASSERT_NE(cameraNode, nullptr);
  EXPECT_EQ(gimbal->Name(), "Gimbal");
  EXPECT_EQ(gimbal->Parent(), &root);
  EXPECT_EQ(cameraNode->Name(), "Camera");
  EXPECT_EQ(cameraNode->Parent(), gimbal);
  ASSERT_NE(control->cam.Get(), nullptr);
  EXPECT_EQ(&control->cam->GetNode(), cameraNode);
  std::vector<Camera*> mains;
  for (Camera* c : game.GetWorld().FindBehaviours<Camera>())
    if (c->isMain) mains.push_back(c);
  EXPECT_EQ(mains, std::vector<Camera*>{control->cam.Get()}) << "the rig's camera is the one main camera";
  EXPECT_EQ(game.GetWorld().Find<MatchCamera>(), static_cast<MatchCamera*>(control));
  EXPECT_GT(control->smoothSpeed, 0.0f);
  EXPECT_GT(control->animDur, 0.0f);

  Node* player = Spawner().playerSpawned.Get();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(control->player.Get(), player) << "the spawner hands the camera its spinner";
  SpinnerCam* spinnerRig = control->spinnerCam.Get();
  ASSERT_NE(spinnerRig, nullptr);
  EXPECT_EQ(spinnerRig->GetNode().Name(), "SpinnerCam");
  EXPECT_EQ(spinnerRig->player.Get(), player);

  WaterSurface* water = control->water.Get();
  ASSERT_NE(water, nullptr);
  EXPECT_EQ(water->GetNode().Name(), "Water");

  PlayToStart();
  EXPECT_EQ(water->waveSize, 40);
  EXPECT_EQ(water->rippleSize, 40);
  game.RunFor(1.5);
  EXPECT_LT(Distance(spinnerRig->GetNode().Position(), player->Position()), 1e-5f)
      << "the spinner rig sits on the spinner";
  EXPECT_LT(Distance(root.Position(), player->Position()), 2.0f) << "the rig keeps up with the spinner";
}

TEST_F(CameraSceneTest, EveryNewSceneBuildsANewCamera) {
  BootAtMission(2);
  // A handle turns false once its object is destroyed, whereas a raw pointer would dangle and
  // could not be tested after the load.
  Handle<CameraControl> first(CameraControl::Instance());
  ASSERT_TRUE(first);
  game.GetWorld().Scenes().LoadScene(Scenes::Game);
  // The load does not take effect within the call, so frames must run before the old scene is gone
  // and the new one is built.
  game.Step(2);
  EXPECT_FALSE(first) << "the old camera went with its scene";
  CameraControl* second = CameraControl::Instance();
  ASSERT_NE(second, nullptr);
  // A count of one shows that the old rig did not survive beside the new one, which the instance
  // pointer alone would not reveal.
  EXPECT_EQ(game.GetWorld().FindBehaviours<CameraControl>().size(), 1u);
  // Looked up again by interface, so callers that search for the match camera also reach the new
  // rig.
  EXPECT_EQ(game.GetWorld().Find<MatchCamera>(), static_cast<MatchCamera*>(second));
  // The new scene's spawner must have handed over its own spinner; a link left from the old scene
  // would not match.
  EXPECT_EQ(second->player.Get(), Spawner().playerSpawned.Get());
}

}  // namespace
}  // namespace sf::test
