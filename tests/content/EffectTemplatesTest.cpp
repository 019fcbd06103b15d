// The effect templates a match creates, built in a world of their own as the
// game builds them: each plays particles (or shows its ring) with values a
// renderer can draw, sends them up whatever way the game turns the effect,
// and removes itself once it has played.
#include <gtest/gtest.h>

#include <functional>

#include "content/prefabs/EffectPrefabs.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel.h"

namespace sf {
namespace {

struct EffectCase {
  const char* name;
  std::function<Prefab()> make;
  Quat rotation;     ///< how the game turns it when it creates it
  float maxSeconds;  ///< gone by then
  int minSystems;
  bool ring;  ///< shows a flat ring as well
};

void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.name; }

class Effects : public ::testing::TestWithParam<EffectCase> {
 protected:
  World world;
  std::vector<ParticleSystem*> SystemsOf(Node& root) {
    std::vector<ParticleSystem*> out;
    root.GetBehavioursInChildren(out, true);
    return out;
  }
};

TEST_P(Effects, PlayDrawableParticlesUpwardsAndThenGo) {
  const EffectCase& c = GetParam();
  Node& root = world.Instantiate(c.make(), {2, -1, 3}, c.rotation);
  EXPECT_EQ(root.Name(), c.name) << "the name the game and its logs know";
  std::vector<ParticleSystem*> systems = SystemsOf(root);
  ASSERT_GE(static_cast<int>(systems.size()), c.minSystems);
  for (ParticleSystem* p : systems) {
    SCOPED_TRACE(p->GetNode().Name());
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_FALSE(p->loop);
    EXPECT_GT(p->startLifetime, 0.05f);
    EXPECT_GT(p->startSize, 0.05f);
    EXPECT_GT(p->startColor.a, 0.2f);
    EXPECT_GT(static_cast<float>(p->burstCount) + p->emissionRate * p->duration, 0.5f) << "emits something";
    EXPECT_LE(p->burstCount + static_cast<int>(p->emissionRate * p->duration), 400) << "a burst, not a flood";
    EXPECT_LT(p->startLifetime, c.maxSeconds) << "the particles finish before the effect goes";
    // The renderer sends particles round the node's up: that must be the world's up, however
    // the game turned the effect (a splash comes turned on its side).
    Vec3 up = p->GetNode().Rotation() * Vec3::Up();
    if (p->coneAngle < 179) {
      EXPECT_GT(up.y, 0.999f);
    }
  }
  bool hasRing = false;
  std::vector<MeshRenderer*> renderers;
  root.GetBehavioursInChildren(renderers, true);
  for (MeshRenderer* r : renderers) {
    ASSERT_NE(r->mesh, nullptr);
    EXPECT_EQ(r->materials.size(), r->mesh->SubmeshCount());
    hasRing = true;
  }
  EXPECT_EQ(hasRing, c.ring);

  Handle<Node> effect = &root;
  for (int frame = 0; frame < 30; ++frame) world.Frame(1.0 / 60);
  EXPECT_TRUE(effect) << "still playing half a second in";
  for (int frame = 30; frame < static_cast<int>(c.maxSeconds * 60) + 2 && effect; ++frame)
    world.Frame(1.0 / 60);
  EXPECT_FALSE(effect) << "removes itself";
}

const Quat kSplashTurn = Quat::Euler({-90, 0, -180});  // as the game drops a splash
const Quat kGrowthTurn = Quat::AngleAxis(-90, Vec3::Right());

INSTANTIATE_TEST_SUITE_P(
    All, Effects,
    ::testing::Values(EffectCase{"Splash", effects::Splash, kSplashTurn, 2.1f, 2, true},
                      EffectCase{"WinCelebration", effects::WinCelebration,
                                 Quat::AngleAxis(55, Vec3::Right()), 4.6f, 6, false},
                      EffectCase{"SizeIncrease", effects::SizeIncrease, kGrowthTurn, 1.7f, 2, false},
                      EffectCase{"ImpactBurst", effects::ImpactBurst, Quat{}, 1.1f, 1, false},
                      EffectCase{"Explosion", [] { return effects::Explosion(); },
                                 Quat::AngleAxis(40, Vec3::Up()), 2.6f, 3, false}),
    [](const ::testing::TestParamInfo<EffectCase>& param) { return std::string(param.param.name); });

TEST(EffectLooks, TheConfettiComeInManyColours) {
  World world;
  Node& root = world.Instantiate(effects::WinCelebration(), {}, Quat{});
  std::vector<ParticleSystem*> systems;
  root.GetBehavioursInChildren(systems, true);
  std::vector<Color> colours;
  for (ParticleSystem* p : systems)
    if (std::find(colours.begin(), colours.end(), p->startColor) == colours.end())
      colours.push_back(p->startColor);
  EXPECT_GE(colours.size(), 5u);
}

TEST(EffectLooks, ABiggerExplosionReachesFurther) {
  World world;
  auto fastest = [&](float size) {
    Node& root = world.Instantiate(effects::Explosion(size), {}, Quat{});
    std::vector<ParticleSystem*> systems;
    root.GetBehavioursInChildren(systems, true);
    float speed = 0;
    for (ParticleSystem* p : systems) speed = std::max(speed, p->startSpeed);
    return speed;
  };
  EXPECT_GT(fastest(1.8f), 1.5f * fastest(1.0f));
}

TEST(EffectLooks, ThePlusTextIsBoldYellowTextFacingTheCamera) {
  World world;
  Node& root = world.Instantiate(effects::PlusText(), {}, Quat{});
  auto* label = root.GetBehaviourInChildren<TextLabel>(true);
  ASSERT_NE(label, nullptr) << "the game writes \"+N\" into it";
  EXPECT_TRUE(label->billboard) << "it faces the camera, so it never reads mirrored";
  EXPECT_GT(label->color.r, 0.9f);
  EXPECT_GT(label->color.g, 0.7f);
  EXPECT_LT(label->color.b, 0.3f);
  EXPECT_GT(label->outlineWidth, 0.05f) << "its heavy outline reads as bold";
  EXPECT_GT(label->fontSize, 0.8f);
}

TEST(EffectLooks, TheShockwaveMatchesTheBlastItDresses) {
  World world;
  Node& blast = world.CreateNode("Blast");
  effects::AddShockwave(blast, 1.8f);
  Node* ring = blast.Find("ShockRing");
  ASSERT_NE(ring, nullptr);
  ASSERT_NE(ring->GetBehaviour<MeshRenderer>(), nullptr);
  EXPECT_FLOAT_EQ(ring->LossyScale().x, 1.8f) << "the ring lies at the trigger's radius";
  EXPECT_TRUE(ring->GetBehaviour<MeshRenderer>()->materials[0].unlit);
  auto* glow = blast.GetBehaviourInChildren<ParticleSystem>(true);
  ASSERT_NE(glow, nullptr);
  EXPECT_TRUE(glow->IsPlaying()) << "plays even on a node that was awake already";
  // The shell reaches about twice the radius, where the doubled blast ends.
  EXPECT_NEAR(glow->startSpeed * glow->startLifetime, 2 * 1.8f, 0.2f);
}

}  // namespace
}  // namespace sf
