// A revive paid with a video puts the player's spinner back facing the
// platform centre: after the countdown it drives on, with no finger down,
// along that heading, so it stays on the platform instead of driving straight
// back over the rim it fell from.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/combat/FakeTargets.h"
#include "game/combat/PlayerScript.h"
#include "tests/support/ArenaFixture.h"
#include "tests/support/FakeLinks.h"

namespace sf {
namespace {

using test::ArenaFixture;

Vec3 Level(Vec3 v) { return {v.x, 0, v.z}; }

/// Spot k of the platform's wander points, nearest the rim first.
class RevivedNearTheRim : public ArenaFixture, public ::testing::WithParamInterface<int> {
 protected:
  test::FakeAds* ads = nullptr;

  void BootWithOneBot() {
    remote.fetched[K::RemoteConfig::numPlayers] = R"(["2"])";
    game.Store().SetInt(K::Prefs::MissionId, 1);
    game.Load();
    ads = &test::AddFake<test::FakeAds>(game.GetWorld(), true);
    game.Step();
  }
  Vec3 Centre() { return Spawner().spawnedPlatform->Position(); }
  float RimRadius() { return 0.5f * Spawner().spawnedPlatform->LocalScale().x; }
  Vec3 RimSpot(int k) {
    std::vector<Vec3> spots;
    for (const Handle<Node>& h : Spawner().fakeTargets->targets)
      if (h && h.Get() != &Spawner().fakeTargets->GetNode()) spots.push_back(h->Position());
    std::sort(spots.begin(), spots.end(),
              [this](Vec3 a, Vec3 b) { return Level(a - Centre()).Length() > Level(b - Centre()).Length(); });
    return spots.at(static_cast<size_t>(k));
  }
  /// The only bot waits frozen high above the platform, out of the way.
  void ParkTheBot() {
    EnemyScript* bot = Bots().at(0);
    bot->SetEnabled(false);
    bot->rb->constraints = RigidbodyConstraints::FreezeAll;
    bot->GetNode().SetPosition(Centre() + Vec3{0, 20, 0});
  }
};

TEST_P(RevivedNearTheRim, FacesTheCentreAndIsStillOnThePlatformSecondsAfterPlayResumes) {
  BootWithOneBot();
  PlayToStart();
  ParkTheBot();
  game.RunFor(test::kPlayerSettles + 0.1);  // the spinner settles on the platform
  Node& node = *Spawner().playerSpawned;
  PlayerScript& player = *node.GetBehaviour<PlayerScript>();

  // The spinner's revive point is near the rim; it drives out over the rim and falls.
  Vec3 spot = RimSpot(GetParam());
  player.spawnPoint.x = spot.x;
  player.spawnPoint.z = spot.z;
  node.SetPosition(player.spawnPoint);
  Vec3 outwards = Level(spot - Centre()).Normalized();
  node.LookAt(node.Position() + outwards);
  player.canMove = true;
  game.RunFor(2.0);
  ASSERT_EQ(GameManager::GetGameState(), GameState::Over) << "the spinner drove off the platform";
  ASSERT_GT(Dot(Level(node.Forward()).Normalized(), outwards), 0.99f) << "it fell heading outwards";

  GameManager::Instance()->Revive();
  ads->Finish(true);
  ASSERT_EQ(GameManager::GetGameState(), GameState::Pause);
  Vec3 inwards = Level(Centre() - node.Position()).Normalized();
  EXPECT_GT(Dot(Level(node.Forward()).Normalized(), inwards), 0.999f)
      << "the revived spinner faces the centre";

  float revivedAt = Level(node.Position() - Centre()).Length();
  for (int frame = 0; frame < 600 && GameManager::GetGameState() != GameState::Start; ++frame) game.Step();
  ASSERT_EQ(GameManager::GetGameState(), GameState::Start);
  // Left alone, it drives on along its heading, the platform's whole width ahead of it; heading
  // outwards it was over the rim again within half a second.
  game.RunFor(1.0);
  EXPECT_LT(Level(node.Position() - Centre()).Length(), revivedAt) << "it drove in towards the centre";
  EXPECT_EQ(GameManager::GetGameState(), GameState::Start) << "the revived spinner fell again";
  EXPECT_GT(node.Position().y, player.spawnPoint.y - PlayerScript::kFallDepth);
  EXPECT_LT(Level(node.Position() - Centre()).Length(), RimRadius());
}

INSTANTIATE_TEST_SUITE_P(FourSpotsNearTheRim, RevivedNearTheRim, ::testing::Values(0, 1, 2, 3),
                         [](const auto& param) {
                           return "Spot" + std::to_string(param.param + 1) + "FromTheRim";
                         });

}  // namespace
}  // namespace sf
