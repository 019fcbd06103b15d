// CameraFixture: a small scene that holds only what the game camera works
// with (remote values through a scripted service, the game manager, the
// tuning console, the camera rig as the game builds it, a water surface and
// a stand-in spinner node the test moves by hand), so no bot, hazard or
// physics body moves the camera behind a test's back. The remote fetch
// completes only when the test says so.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/prefabs/CameraRigPrefab.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/WaterSurface.h"
#include "game/camera/CameraControl.h"
#include "game/match/GameManager.h"
#include "game/match/K.h"
#include "game/services/Console.h"
#include "game/services/FBAnalytics.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScriptedRemoteConfig.h"

namespace sf::test {

/// Where the rig puts the camera in a match with the default tuning.
inline constexpr Vec3 kMatchCameraPosition{0, 14, -10};
inline constexpr float kMatchPitch = 55;
inline constexpr float kMatchFov = 70;

inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance, const char* what = "") {
  EXPECT_LE(Distance(actual, expected), tolerance)
      << what << " is at (" << actual.x << ", " << actual.y << ", " << actual.z << "), expected ("
      << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

/// Degrees between a rotation and the one of these Euler angles.
inline float DegreesFrom(Quat rotation, Vec3 euler) { return Angle(rotation, Quat::Euler(euler)); }

class CameraFixture : public ::testing::Test {
 protected:
  ScriptedRemoteConfig remote;
  GameHarness game;
  Node* spinner = nullptr;

  void SetUp() override {
    remote.autoDeliver = false;
    World& world = game.GetWorld();
    world.SetService<RemoteConfigService>(&remote);
    sceneIndex_ = world.Scenes().Register("CameraTest", [](Scene& scene) {
      World& w = scene.GetWorld();
      w.CreateNode("FBAnalytics").AddBehaviour<FBAnalytics>();
      w.CreateNode("GameManager").AddBehaviour<GameManager>();
      w.CreateNode("Console").AddBehaviour<Console>();
      CameraControl& control = BuildCameraRig(w);
      control.water = &w.CreateNode("Water").AddBehaviour<WaterSurface>();
      w.CreateNode("Spinner").SetPosition({0, 0.5f, 0});
    });
  }

  /// Saved progress at `mission`, then the scene starts and runs its first frame.
  void BootAtMission(int mission) {
    game.Store().SetInt(K::Prefs::MissionId, mission);
    game.GetApp().Boot(sceneIndex_);
    game.Step();
    spinner = game.GetWorld().Scenes().ActiveScene().Find("Spinner");
    ASSERT_NE(spinner, nullptr);
    ASSERT_NE(CameraControl::Instance(), nullptr);
  }

  /// The remote fetch completes with `values` in the next frame (as the service delivers it).
  void CompleteFetch(const std::map<std::string, RemoteValue>& values = {}) {
    for (auto& [key, value] : values) remote.fetched[key] = value;
    remote.autoDeliver = true;
    game.Step();
    ASSERT_TRUE(FBAnalytics::Instance()->initialised);
  }

  /// Starts play as the menu's play button does, then lets the blend to the match view finish.
  void BeginPlay() {
    GameManager::Tutorial();
    game.RunFor(Control().animDur + 0.1);
  }

  /// Makes the stand-in spinner the followed one and puts the rig on it, so the follow stays put.
  void FollowSpinnerAt(Vec3 at) {
    spinner->SetPosition(at);
    Root().SetPosition(at);
    Control().SetPlayer(*spinner);
  }

  CameraControl& Control() { return *CameraControl::Instance(); }
  Node& Root() { return Control().GetNode(); }
  Node& Gimbal() { return *Control().gimble.Get(); }
  Node& CameraNode() { return *Control().camT.Get(); }
  Camera& MainCamera() { return *Control().cam.Get(); }
  Clock& GetClock() { return game.GetWorld().GetClock(); }

  /// The camera in the match view of the default tuning, relative to its rig.
  void ExpectMatchView() {
    ExpectNear(CameraNode().LocalPosition(), kMatchCameraPosition, 1e-3f, "the camera");
    EXPECT_LT(DegreesFrom(CameraNode().LocalRotation(), {kMatchPitch, 0, 0}), 0.05f);
    EXPECT_LT(DegreesFrom(Gimbal().LocalRotation(), {0, 0, 0}), 0.05f);
    EXPECT_LT(DegreesFrom(Root().LocalRotation(), {0, 0, 0}), 0.05f);
    EXPECT_NEAR(MainCamera().fieldOfView, kMatchFov, 1e-3f);
  }

 private:
  int sceneIndex_ = -1;
};

}  // namespace sf::test
