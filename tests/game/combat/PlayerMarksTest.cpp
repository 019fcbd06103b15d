// What tells the player's spinner apart, in the real game scene: the ring
// that lies under it wherever it goes (and under no bot), goes with a fall or
// a blast and comes back with a revive; the "YOU" over it as play begins,
// gone a few seconds later.
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/Rigidbody.h"
#include "game/combat/MatchStartLabel.h"
#include "game/combat/PlayerMarker.h"
#include "game/combat/PlayerScript.h"
#include "tests/support/ArenaFixture.h"

namespace sf {
namespace {

class PlayerMarks : public test::ArenaFixture {
 protected:
  PlayerScript& Player() { return *Spawner().playerSpawned->GetBehaviour<PlayerScript>(); }
  PlayerMarker& Marker() {
    auto markers = game.GetWorld().FindBehaviours<PlayerMarker>();
    EXPECT_EQ(markers.size(), 1u) << "one ring in the match";
    return *markers.front();
  }
  MatchStartLabel& Label() {
    auto labels = game.GetWorld().FindBehaviours<MatchStartLabel>();
    EXPECT_EQ(labels.size(), 1u) << "one \"YOU\" in the match";
    return *labels.front();
  }
  /// Play has started and the spinner has settled on the platform, free to drive and to fall.
  void PlayAndSettle() {
    PlayToStart();
    game.RunFor(test::kPlayerSettles + 0.1);
    Player().canMove = true;
  }
};

TEST_F(PlayerMarks, TheRingLiesFlatUnderThePlayerWhereverItGoesAndUnderNoBot) {
  BootAtMission(6);
  PlayToStart();
  // The bots hold still, so none knocks the player off while the ring is watched.
  for (EnemyScript* bot : Bots())
    if (Rigidbody* body = bot->rb.Get()) body->isKinematic = true;
  game.RunFor(test::kPlayerSettles + 0.1);
  Player().canMove = true;
  PlayerMarker& marker = Marker();
  EXPECT_EQ(marker.GetNode().Parent(), Spawner().playerSpawned.Get());
  for (EnemyScript* bot : Bots())
    EXPECT_EQ(bot->GetNode().GetBehaviourInChildren<PlayerMarker>(true), nullptr);

  Node& player = Player().GetNode();
  const Vec3 start = player.Position();
  // Turned and leaning, and sent sliding across the platform.
  player.SetRotation(Quat::Euler({12, 140, -8}));
  Player().rb->SetVelocity({5, 0, 3});
  for (int frame = 0; frame < 30; ++frame) {
    game.Step();
    const Vec3 p = player.Position(), ring = marker.GetNode().Position();
    ASSERT_NEAR(ring.x, p.x, 1e-4f) << "frame " << frame;
    ASSERT_NEAR(ring.z, p.z, 1e-4f) << "frame " << frame;
    ASSERT_NEAR(ring.y, marker.groundHeight + marker.lift, 1e-4f)
        << "on the platform top, whatever the spinner's height";
    const Vec3 euler = marker.GetNode().Rotation().EulerAngles();
    for (float angle : {euler.x, euler.y, euler.z})
      ASSERT_NEAR(std::fmod(angle + 180.0f, 360.0f), 180.0f, 0.01f);
    ASSERT_TRUE(marker.Showing()) << "frame " << frame;
  }
  EXPECT_GT(Distance(player.Position(), start), 1.0f) << "the spinner really moved";
}

struct DeathCase {
  const char* name;
  std::function<void(PlayerScript&)> kill;
};

class PlayerRingDeath : public PlayerMarks, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(PlayerRingDeath, GoesWhenTheSpinnerIsOutAndComesBackWithARevive) {
  BootAtMission(2);
  PlayAndSettle();
  game.Step();
  ASSERT_TRUE(Marker().Showing());
  GetParam().kill(Player());
  game.Step(3);
  EXPECT_FALSE(Marker().Showing());
  game.RunFor(2);  // through the splash and the body freeze
  EXPECT_FALSE(Marker().Showing());

  Player().Revive();
  game.Step();
  EXPECT_TRUE(Marker().Showing());
  const Vec3 p = Player().GetNode().Position(), ring = Marker().GetNode().Position();
  EXPECT_NEAR(ring.x, p.x, 1e-4f);
  EXPECT_NEAR(ring.z, p.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Deaths, PlayerRingDeath,
                         ::testing::Values(DeathCase{"Fall",
                                                     [](PlayerScript& p) {
                                                       Vec3 at = p.GetNode().Position();
                                                       p.GetNode().SetPosition({at.x, -20, at.z});
                                                     }},
                                           DeathCase{"Blast", [](PlayerScript& p) { p.Explode(); }}),
                         [](const auto& test) { return std::string(test.param.name); });

class YouLabel : public PlayerMarks, public ::testing::WithParamInterface<bool> {};

TEST_P(YouLabel, ShowsAsPlayBeginsStaysTwoAndAHalfSecondsIntoTheMatchThenFadesAway) {
  const bool readySequence = GetParam();  // the play button's (Tutorial first), or Play alone
  BootAtMission(3);
  MatchStartLabel& label = Label();
  ASSERT_TRUE(label.label);
  game.RunFor(1);
  EXPECT_FALSE(label.Showing()) << "not on the home screen";

  if (readySequence) GameManager::Tutorial();
  GameManager::Instance()->Play();
  game.RunFor(1);
  EXPECT_EQ(label.Showing(), readySequence) << "during the ready sequence";
  for (int frame = 0; frame < 120 && GameManager::GetGameState() != GameState::Start; ++frame) game.Step();
  ASSERT_EQ(GameManager::GetGameState(), GameState::Start);

  ASSERT_TRUE(label.Showing());
  EXPECT_EQ(label.label->text, "YOU");
  const float full = label.label->color.a, rim = label.label->outlineColor.a;
  EXPECT_GT(full, 0.9f);
  game.RunFor(2.35);
  EXPECT_FLOAT_EQ(label.label->color.a, full) << "full strength for 2.5 s of the match";
  game.RunFor(0.35);  // 2.7 s: fading
  EXPECT_TRUE(label.Showing());
  EXPECT_GT(label.label->color.a, 0.1f * full);
  EXPECT_LT(label.label->color.a, 0.9f * full);
  EXPECT_LT(label.label->outlineColor.a, 0.9f * rim) << "the rim fades with the letters";
  game.RunFor(0.3);  // 3.0 s
  EXPECT_FALSE(label.Showing());

  // A revive brings play back through Start: not the start of a match.
  GameManager::Instance()->SetGameState(GameState::Pause);
  GameManager::Instance()->SetGameState(GameState::Start);
  game.RunFor(1);
  EXPECT_FALSE(label.Showing());
}

INSTANTIATE_TEST_SUITE_P(Starts, YouLabel, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "ReadySequence" : "PlayAlone"; });

}  // namespace
}  // namespace sf
