// ArenaFixture: the real game scene with its arena, for tests of the match
// set-up and the arena pieces: remote values scripted, a fixed seed, and
// helpers to start a match, make bots fall and read the roster.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "game/combat/EnemyScript.h"
#include "game/combat/PlayersSpawner.h"
#include "game/match/GameManager.h"
#include "game/match/K.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScriptedRemoteConfig.h"

namespace sf::test {

class ArenaFixture : public ::testing::Test {
 protected:
  ScriptedRemoteConfig remote;
  GameHarness game;

  void SetUp() override { game.GetWorld().SetService<RemoteConfigService>(&remote); }

  /// Saved progress as a returning player has it, then the scene starts.
  void BootAtMission(int mission) {
    game.Store().SetInt(K::Prefs::MissionId, mission);
    game.Boot();
  }
  PlayersSpawner& Spawner() { return *PlayersSpawner::Instance(); }
  /// Presses play as the idle screen does (ready sequence and Play together) and runs until
  /// the frame the match starts (the bots go live in that frame and have not driven yet).
  void PlayToStart() {
    GameManager::Tutorial();
    GameManager::Instance()->Play();
    for (int frame = 0; frame < 300 && GameManager::GetGameState() != GameState::Start; ++frame) game.Step();
    ASSERT_EQ(GameManager::GetGameState(), GameState::Start) << "the match never started";
  }
  std::vector<EnemyScript*> Bots() { return game.GetWorld().FindBehaviours<EnemyScript>(); }
  /// Drops a bot into the water; its fall test takes it on the third frame (EnemyScript::kFallFrames).
  void Drop(EnemyScript& bot) {
    Vec3 at = bot.GetNode().Position();  // straight down, so bots dropped together do not meet
    bot.GetNode().SetPosition({at.x, -20, at.z});
  }
};

}  // namespace sf::test
