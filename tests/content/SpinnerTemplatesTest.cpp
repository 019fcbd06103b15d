// The templates the match set-up spawns, as far as their looks go: the
// spinners' shadow, crown, trail, fire trails and the bots' flag label; the
// skin bodies; the hazards with their counter and blast; the decorative
// items in the water; the water itself. Colliders and wiring are covered by
// the game's own tests; here they must simply be as the game expects them.
#include <gtest/gtest.h>

#include "content/prefabs/ArenaPrefabs.h"
#include "content/prefabs/SeaLevel.h"
#include "content/prefabs/SkinBodies.h"
#include "content/sprites/FlagSprites.h"
#include "engine/core/World.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TrailRenderer.h"
#include "game/combat/ExplodingRadius.h"
#include "game/combat/Hurdle01.h"
#include "game/combat/HurdleTimer.h"
#include "game/combat/SpinnerInside.h"
#include "tests/content/RenderMeshChecks.h"

namespace sf {
namespace {

// The largest distance of a vertex from the axis, taken over the full set of skins. Skin meshes
// stand along z, so x and y are the horizontal directions. Shadow and trail are measured against
// this because they must suit the widest skin.
float BodyReach() {
  float reach = 0;
  for (int s = 0; s < kSkinCount; ++s)
    for (Vec3 p : SkinMesh(s)->positions) reach = std::max(reach, std::hypot(p.x, p.y));
  return reach;
}

// Runs each test for both templates: true builds the player, false builds a bot.
class Spinners : public ::testing::TestWithParam<bool> {
 protected:
  World world;
  // Each call puts another spinner into the world, so a test calls it once and keeps the result.
  // The world is a member of the fixture and keeps the node alive until the test ends.
  Node& Build() {
    return world.Instantiate(GetParam() ? MakePlayerPrefab() : MakeEnemyPrefab(), {0, 0.5f, 0}, Quat{});
  }
};

TEST_P(Spinners, CastASoftShadowAsWideAsTheirBodyOnThePlatformTop) {
  Node& spinner = Build();
  auto* shadow = spinner.GetBehaviour<ContactShadow>();
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->groundHeight, 0.0f) << "the platform's top";
  // The shadow may not be narrower than the widest skin, and may stick out by at most 0.15.
  EXPECT_GE(shadow->radius, BodyReach());
  EXPECT_LE(shadow->radius, BodyReach() + 0.15f);
}

TEST_P(Spinners, WearAHiddenGoldCrownJustOverTheirBody) {
  // The crown has to be found by name even while it is switched off, which is its state until a
  // win.
  Node* crown = Build().Find("Crown");
  ASSERT_NE(crown, nullptr);
  EXPECT_FALSE(crown->ActiveSelf()) << "shown only on a win";
  auto* renderer = crown->GetBehaviour<MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  // One material per sub-mesh; the check also guards the read of slot 0 below when the mesh has
  // parts.
  ASSERT_EQ(renderer->materials.size(), renderer->mesh->SubmeshCount());
  Color gold = renderer->materials[0].color;
  EXPECT_GT(gold.r, 0.9f);
  EXPECT_GT(gold.g, 0.6f);
  EXPECT_LT(gold.b, 0.4f);
  float bodyTop = 0;
  // The skins are measured along z, the axis they are modelled on, while the crown's position is
  // given along the spinner's upright y. The two heights are compared directly. The crown may sink
  // 0.1 into the tallest skin: with a body top of 0.5 it must sit above 0.4.
  for (int s = 0; s < kSkinCount; ++s) bodyTop = std::max(bodyTop, test::BoundsOf(*SkinMesh(s)).max.z);
  EXPECT_GT(crown->LocalPosition().y, bodyTop - 0.1f) << "it sits on top, not inside the body";
}

TEST_P(Spinners, LeaveARibbonAsWideAsThemselvesAndKeepThreeFireTrailsReady) {
  Node& spinner = Build();
  auto* trail = spinner.GetBehaviourInChildren<TrailRenderer>(true);
  ASSERT_NE(trail, nullptr);
  // The reach is a radius, so the ribbon's width is compared with twice that. A reach of 0.5
  // allows widths from 0.75 to 1.25.
  EXPECT_NEAR(trail->startWidth, 2 * BodyReach(), 0.25f);
  EXPECT_LT(trail->endWidth, trail->startWidth);
  EXPECT_GT(trail->time, 0.1f);
  // These names are looked up as exact strings, so renaming a trail node in the template breaks
  // this test.
  for (const char* name : {"FireTrail01", "FireTrail02", "FireTrail03"}) {
    SCOPED_TRACE(name);
    Node* node = spinner.Find(name);
    ASSERT_NE(node, nullptr);
    auto* fire = node->GetBehaviour<ParticleSystem>();
    ASSERT_NE(fire, nullptr);
    // Looping and not yet playing belong together: once started, the fire keeps going until
    // something stops it, so it must not be running on a fresh spinner.
    EXPECT_TRUE(fire->loop);
    EXPECT_FALSE(fire->IsPlaying()) << "the game starts them on an impact";
    EXPECT_GT(fire->emissionRate, 10.0f);
    EXPECT_LT(fire->startLifetime, 0.6f) << "short streaks";
  }
}

INSTANTIATE_TEST_SUITE_P(PlayerAndBot, Spinners, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                           // Gives the two runs readable names in the test report in place of
                           // plain numbers.
                           return std::string(p.param ? "Player" : "Bot");
                         });

TEST(BotLabels, ShowTheFlagSetAboveTheSpinnerFacingTheCamera) {
  World world;
  Node* label = world.Instantiate(MakeEnemyPrefab(), {}, Quat{}).Find("Label");
  ASSERT_NE(label, nullptr);
  auto* text = label->GetBehaviour<TextLabel>();
  ASSERT_NE(text, nullptr);
  // The set itself must be the one FlagSprites() returns, because a tag's number only means the
  // right flag within that set.
  EXPECT_EQ(text->sprites, FlagSprites()) << "<sprite=N> names a flag";
  EXPECT_TRUE(text->billboard);
  EXPECT_GE(text->fontSize, 0.4f) << "readable from the game camera";
  EXPECT_LE(text->fontSize, 0.8f);
  EXPECT_GT(label->LocalPosition().y, 0.7f) << "clear of the body";
}

TEST(SkinBodies, PaintTheirThreeSlotsAndLieStillWhileTheSpinnerLives) {
  World world;
  std::vector<Prefab> skins = MakeSkinBodies();
  ASSERT_EQ(skins.size(), static_cast<size_t>(kSkinCount));
  for (int s = 0; s < kSkinCount; ++s) {
    // The skins are modelled with z up; a turn of -90 degrees about X stands them upright in a
    // world where y is up.
    Node& body = world.Instantiate(skins[static_cast<size_t>(s)], {}, Quat::AngleAxis(-90, Vec3::Right()));
    SCOPED_TRACE(body.Name());
    auto* renderer = body.GetBehaviour<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Compares with the very mesh SkinMesh returns for this index, which also proves that the
    // bodies come in skin order.
    EXPECT_EQ(renderer->mesh, SkinMesh(s));
    EXPECT_EQ(renderer->materials.size(), 3u);
    auto* inside = body.GetBehaviour<SpinnerInside>();
    ASSERT_NE(inside, nullptr);
    // The three indices match the three materials checked above, so each slot is open to painting.
    // Slot 0 is the primary one.
    EXPECT_EQ(inside->materialIndex, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(inside->primaryMaterialIndex, 0);
    auto* ball = body.GetBehaviour<SphereCollider>();
    ASSERT_NE(ball, nullptr);
    // With the ball switched off and the rigidbody kinematic, the body neither collides on its own
    // nor is moved by forces. The radius is still checked so that the ball has a sensible size
    // once it is switched on.
    EXPECT_FALSE(ball->Enabled());
    EXPECT_GE(ball->radius, 0.5f);
    EXPECT_LE(ball->radius, 0.61f);
    EXPECT_TRUE(body.GetBehaviour<Rigidbody>()->isKinematic);
  }
}

// What is expected of one hazard template. The index is its place in the list from
// MakeHurdlePrefabs, so reordering that list means changing the table below.
struct HazardCase {
  size_t index;
  const char* name;
  float colliderRadius;
  bool turns;
};

class Hazards : public ::testing::TestWithParam<HazardCase> {
 protected:
  World world;
};

TEST_P(Hazards, KeepTheirColliderAndShowTheirCountAboveTheirTop) {
  const HazardCase& c = GetParam();
  std::vector<Prefab> hazards = MakeHurdlePrefabs();
  ASSERT_EQ(hazards.size(), 3u);
  Node& hazard = world.Instantiate(hazards[c.index], {}, Quat{});
  EXPECT_EQ(hazard.Name(), c.name);
  auto* collider = hazard.GetBehaviour<CylinderCollider>();
  ASSERT_NE(collider, nullptr);
  // An exact comparison, so the radius in the table and the one in the template must be the same
  // float value.
  EXPECT_EQ(collider->radius, c.colliderRadius);
  EXPECT_EQ(collider->height, 1.6f);
  auto* renderer = hazard.GetBehaviour<MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  ASSERT_EQ(renderer->mesh->SubmeshCount(), 3u);
  ASSERT_EQ(renderer->materials.size(), 3u) << "the game paints slot 0; the stripes and base keep theirs";
  // Stripes and base need different colours, or the pattern would vanish into the base.
  EXPECT_NE(renderer->materials[1].color, renderer->materials[2].color);
  auto* hurdle = hazard.GetBehaviour<Hurdle01>();
  ASSERT_NE(hurdle, nullptr);
  EXPECT_EQ(hurdle->rotate, c.turns);

  // The counter is a template of its own, held by the hazard's component and not part of its node
  // tree, so it has to be created separately here.
  Node& display = world.Instantiate(hurdle->hurdleCounterPrefab, {}, Quat{});
  auto* timer = display.GetBehaviour<HurdleTimer>();
  ASSERT_NE(timer, nullptr);
  ASSERT_TRUE(timer->collisionCounterText);
  Node& label = timer->collisionCounterText->GetNode();
  // Hazard and display both stand at the origin without rotation, so the label's local height can
  // be compared directly with the top of the hazard's mesh. The gap must exceed 0.3.
  EXPECT_GT(label.LocalPosition().y, test::BoundsOf(*renderer->mesh).max.y + 0.3f);
  EXPECT_FLOAT_EQ(label.LocalScale().x, 0.1f) << "the small blink pulses from this scale";
  // The label is scaled to a tenth, so the size seen is the font size times 0.1: a font size of 7
  // shows as 0.7 and passes, while 6 is not enough.
  EXPECT_GT(timer->collisionCounterText->fontSize * 0.1f, 0.6f) << "digits taller than a spinner";
}

TEST_P(Hazards, BlowUpIntoABlastThatTakesTheSpinnersItsShockwaveReaches) {
  Node& hazard = world.Instantiate(MakeHurdlePrefabs()[GetParam().index], {}, Quat{});
  auto* hurdle = hazard.GetBehaviour<Hurdle01>();
  ASSERT_NE(hurdle, nullptr);
  // A prefab without a build function is an unset one. The check comes first because the next line
  // instantiates it.
  ASSERT_TRUE(hurdle->explodingRadiusPrefab.build);
  Node& blast = world.Instantiate(hurdle->explodingRadiusPrefab, {}, Quat{});
  EXPECT_EQ(blast.Name(), "ExplodingRadius");
  EXPECT_NE(blast.GetBehaviour<ExplodingRadius>(), nullptr) << "without it the blast would take nobody";
  auto* ball = blast.GetBehaviour<SphereCollider>();
  ASSERT_NE(ball, nullptr);
  EXPECT_TRUE(ball->isTrigger);
  Node* ring = blast.Find("ShockRing");
  ASSERT_NE(ring, nullptr);
  // Compares the ring's scale in the world, parents included, with the trigger's radius. Changing
  // the size of one means changing the other by the same amount.
  EXPECT_FLOAT_EQ(ring->LossyScale().x, ball->radius) << "what the player sees is what kills";
  // The blast must reach more than 0.5 beyond the hazard's own side: past 0.9 for the Paddle with
  // its radius of 0.4, past 1.5 for the Drum with 1.0.
  EXPECT_GT(ball->radius, GetParam().colliderRadius + 0.5f)
      << "reaches past the hazard to the spinners round it";
  ASSERT_TRUE(hurdle->explosionEffectPrefab.build);
}

INSTANTIATE_TEST_SUITE_P(All, Hazards,
                         ::testing::Values(HazardCase{0, "Post", 0.7f, false},
                                           HazardCase{1, "Paddle", 0.4f, true},
                                           HazardCase{2, "Drum", 1.0f, false}),
                         [](const ::testing::TestParamInfo<HazardCase>& p) {
                           return std::string(p.param.name);
                         });

TEST(DecorativeItems, FloatInTheWaterOffTheirPointWithTheirOwnColours) {
  World world;
  std::vector<Prefab> items = MakeEnvItemPrefabs();
  // At least three are needed because the names at places 0 to 2 are read at the end; further
  // items would be allowed.
  ASSERT_GE(items.size(), 3u);
  std::vector<std::string> names;
  for (const Prefab& item : items) {
    Node& node = world.Instantiate(item, {}, Quat{});
    SCOPED_TRACE(node.Name());
    names.push_back(node.Name());
    auto* renderer = node.GetBehaviour<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_EQ(renderer->materials.size(), renderer->mesh->SubmeshCount());
    // These bounds are in the mesh's own space. The node is placed at the origin without rotation,
    // so they can be held against the sea level and the platform's side as they are.
    test::Bounds b = test::BoundsOf(*renderer->mesh);
    // The point is on the top (height 0) just inside the rim, facing out (+X) over the water.
    EXPECT_GT(b.min.x, 1.6f) << "clear of the platform's side";
    // Lowest point under the sea level and highest at least 0.1 above it: the item crosses the
    // surface, neither sunk nor hovering.
    EXPECT_LT(b.min.y, kSeaLevel) << "sits in the water";
    EXPECT_GT(b.max.y, kSeaLevel + 0.1f);
    // One material that is not white is enough, so an item may still have white parts.
    bool coloured = false;
    for (const Material& m : renderer->materials) coloured = coloured || m.color != Color::White();
    EXPECT_TRUE(coloured) << "not left white";
  }
  // The order of the list matters, not just its contents: each name is tied to a fixed place.
  EXPECT_EQ(names[0], "Buoy");
  EXPECT_EQ(names[1], "Palm");
  EXPECT_EQ(names[2], "Rock");
}

TEST(Water, IsAFlatGridAtSeaLevelForTheWavesToMove) {
  World world;
  MeshRenderer& water = BuildWater(world);
  EXPECT_EQ(water.GetNode().Position().y, kSeaLevel);
  ASSERT_NE(water.mesh, nullptr);
  // An empty string means that no fault was found; otherwise the failure message shows the text of
  // the first one.
  EXPECT_EQ(test::DrawFault(*water.mesh), "");
  // The waves can only bend the surface at its vertices, so a flat sheet of a few large triangles
  // would stay flat.
  EXPECT_GT(water.mesh->positions.size(), 1000u) << "enough points to carry a swell";
  EXPECT_FALSE(water.castShadows);
}

}  // namespace
}  // namespace sf
