// The body model of a revived player's spinner: however it tumbled after the
// fall or the blast, the revive offer brings it back upright on the rig as
// the skin was put on, shown, tagged as the player's, with its own collider
// off and its own body kinematic, spinning again; and it stays so through
// the moment the world runs on and the countdown.
#include <gtest/gtest.h>

#include "game/services/Console.h"
#include "tests/game/combat/SpinnerFixture.h"

namespace sf {
namespace {

using test::SpinnerFixture;

struct DownCase {
  const char* name;
  bool blownUp;  // by a hazard's blast, else a fall off the platform
};

class RevivedPose : public SpinnerFixture, public ::testing::WithParamInterface<DownCase> {};

TEST_P(RevivedPose, TheBodyModelIsBackUprightShownAndInertAfterTheRevive) {
  BootFull();
  PlayToStart();
  for (EnemyScript* bot : Bots()) bot->alive = false;
  game.RunFor(test::kPlayerSettles);
  PlayerScript& p = Player();
  auto& ads = game.GetWorld().CreateNode("Ads").AddBehaviour<test::FakeAds>();

  if (GetParam().blownUp) {
    p.Explode();
  } else {
    p.canMove = true;
    Vec3 at = p.GetNode().Position();
    p.GetNode().SetPosition({at.x, -20, at.z});
    game.Step();
  }
  ASSERT_EQ(GameManager::GetGameState(), GameState::Over);
  game.RunFor(4.6);  // the body model is handed to physics at 1.5 s and has stopped spinning
  Node& model = *p.parts.gfx;
  ASSERT_EQ(model.Tag(), K::Tag::Untagged);
  auto& inside = *model.GetBehaviour<SpinnerInside>();
  ASSERT_EQ(inside.rotSpeed, 0);
  model.SetLocalRotation(Quat::Euler({35, 80, -20}));  // as it lies after tumbling

  GameManager::Instance()->Revive();
  ads.Finish(true);
  ASSERT_EQ(p.parts.gfx.Get(), &model);
  EXPECT_LT(Angle(model.LocalRotation(), p.initialRotation), 0.01f) << "the pose the skin was put on with";
  EXPECT_EQ(model.Tag(), K::Tag::Player);
  EXPECT_TRUE(model.GetBehaviourInChildren<MeshRenderer>(true)->Enabled());
  EXPECT_FALSE(model.GetBehaviour<Collider>()->Enabled()) << "its own collider stays off";
  auto& own = *model.GetBehaviour<Rigidbody>();
  EXPECT_TRUE(own.isKinematic);
  EXPECT_EQ(own.constraints, RigidbodyConstraints::None);
  EXPECT_TRUE(p.parts.gfxCol->Enabled()) << "the live collider is back";
  EXPECT_EQ(inside.rotSpeed, Console::GetControllers()->rotationSpeed) << "spinning again";

  // The world runs on for a moment, then the countdown: the model spins about its own axis and
  // stays upright on the rig.
  Vec3 axis = p.initialRotation * Vec3::Forward();
  Quat before = model.LocalRotation();
  game.Step();
  EXPECT_GT(Angle(model.LocalRotation(), before), 1.0f) << "it spins";
  game.RunRealtime(3.5);
  EXPECT_LT(Distance(model.LocalRotation() * Vec3::Forward(), axis), 1e-3f) << "about its upright axis";
  EXPECT_EQ(GameManager::GetGameState(), GameState::Start);
}

INSTANTIATE_TEST_SUITE_P(Down, RevivedPose,
                         ::testing::Values(DownCase{"Fell", false}, DownCase{"BlownUp", true}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace sf
