// What the effects passes put on screen: particles while a system plays and
// nothing once it stopped and its particles died, a trail once its node has
// moved, contact shadows that fade with height, water cut to its mesh's
// outline and moving with time.
#include <gtest/gtest.h>

#include "engine/render/ContactShadow.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WaterSurface.h"
#include "tests/engine/render_gl/GlTestSupport.h"

namespace sf::test {
namespace {

constexpr Color kOrange{1.0f, 0.5f, 0.1f, 1};
constexpr Color kWhite{1, 1, 1, 1};

using EffectsTest = GlRendererFixture;

TEST_F(EffectsTest, AParticleSystemDrawsWhilePlayingAndNothingOnceStoppedAndDead) {
  AddCamera();
  Node& node = world.CreateNode("Fire");
  auto& fire = node.AddBehaviour<ParticleSystem>();
  fire.loop = true;
  fire.emissionRate = 200;
  fire.startSize = 0.6f;
  fire.startColor = kOrange;
  EXPECT_EQ(CountUnlike(Frame(), kClear), 0) << "not playing yet";

  fire.Play();
  Image image;
  for (int i = 0; i < 10; ++i) image = Frame();
  EXPECT_GT(renderer->Stats().particles, 0u);
  EXPECT_GT(CountUnlike(image, kClear), 100);

  fire.Stop();
  for (int i = 0; i < 60; ++i) image = Frame();  // a second: past every particle's lifetime
  EXPECT_EQ(renderer->Stats().particles, 0u);
  EXPECT_EQ(CountUnlike(image, kClear), 0);

  world.Destroy(&node);
  Frame();
  EXPECT_EQ(renderer->SimulatedParticleSystemCount(), 0u);
}

TEST_F(EffectsTest, ATrailAppearsOnceItsNodeMovesAndFadesWhenItStopsEmitting) {
  AddCamera();
  Node& node = world.CreateNode("Spinner");
  node.SetPosition({-1, 0, 0});
  auto& trail = node.AddBehaviour<TrailRenderer>();
  trail.startColor = kOrange;
  trail.endColor = Color{1, 0.5f, 0.1f, 0.5f};
  trail.time = 0.5f;
  EXPECT_EQ(CountUnlike(Frame(), kClear), 0) << "a trail that has not moved";

  Image image;
  for (int i = 1; i <= 10; ++i) {
    node.SetPosition({-1 + 0.2f * static_cast<float>(i), 0, 0});
    image = Frame();
  }
  EXPECT_GT(renderer->Stats().trailSegments, 0u);
  EXPECT_GT(CountUnlike(image, kClear), 100);
  const Color middle = Center(image);  // the ribbon runs through it: orange over the blue
  EXPECT_GT(middle.r, middle.b + 0.3f);

  trail.emitting = false;
  for (int i = 0; i < 40; ++i) image = Frame();
  EXPECT_EQ(CountUnlike(image, kClear), 0);
}

struct ShadowCase {
  const char* name;
  float height;  // of the node above the ground
  bool dark;
};

class ContactShadowTest : public GlRendererFixture, public ::testing::WithParamInterface<ShadowCase> {};

TEST_P(ContactShadowTest, DarkensTheGroundOnlyWhenNearIt) {
  Camera& camera = AddCamera();
  camera.GetNode().SetPosition({0, 8, 0});
  camera.GetNode().SetLocalEulerAngles({90, 0, 0});  // straight down
  AddMesh(Share(GroundMesh(20)), kWhite, {0, 0, 0}, true);
  Node& spinner = world.CreateNode("Spinner");
  spinner.SetPosition({0, GetParam().height, 0});
  auto& shadow = spinner.AddBehaviour<ContactShadow>();
  shadow.radius = 1.5f;
  shadow.fadeHeight = 3;
  const Color seen = Center(Frame());
  if (GetParam().dark) {
    EXPECT_LT(seen.r, 0.8f);
    EXPECT_NEAR(seen.r, seen.b, 0.02f) << "a shadow is grey, not tinted";
  } else {
    EXPECT_GT(seen.r, 0.99f);
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, ContactShadowTest,
                         ::testing::Values(ShadowCase{"OnTheGround", 0.0f, true},
                                           ShadowCase{"Hopping", 0.8f, true},
                                           ShadowCase{"AboveTheFadeHeight", 3.5f, false},
                                           ShadowCase{"FallenBelowTheGround", -1.0f, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(EffectsTest, WaterFillsItsMeshOutlineOnlyAndMoves) {
  Camera& camera = AddCamera();
  camera.GetNode().SetPosition({0, 9, 0});
  camera.GetNode().SetLocalEulerAngles({90, 0, 0});
  // A disc of eight triangles: its bounding square reaches further than the disc does.
  Mesh disc;
  disc.name = "pond";
  disc.positions.push_back({});
  disc.normals.push_back(Vec3::Up());
  disc.submeshes.emplace_back();
  for (int i = 0; i < 8; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / 8;
    disc.positions.push_back({2 * std::cos(a), 0, 2 * std::sin(a)});
    disc.normals.push_back(Vec3::Up());
    disc.submeshes[0].insert(disc.submeshes[0].end(),
                             {0u, static_cast<uint32_t>((i + 1) % 8 + 1), static_cast<uint32_t>(i + 1)});
  }
  const Color tint{0.1f, 0.7f, 0.3f, 1};
  MeshRenderer& water = AddMesh(Share(std::move(disc)), tint);
  water.GetNode().AddBehaviour<WaterSurface>().waveHeight = 0.3f;

  const Image first = Frame();
  const Color middle = Center(first);
  EXPECT_GT(middle.g, middle.r);
  EXPECT_GT(middle.g, middle.b);
  // A corner of the bounding square, outside the disc: (1.8, 0, 1.8) seen from straight above.
  const float pixelsPerUnit = (kHeight / 2.0f) / (9 * std::tan(25 * kDegToRad));
  const int x = kWidth / 2 + static_cast<int>(1.8f * pixelsPerUnit);
  const int y = kHeight / 2 - static_cast<int>(1.8f * pixelsPerUnit);
  EXPECT_LT(ColorDistance(PixelAt(first, x, y), kClear), 1.5f / 255);

  const Image later = Frame(0.7);
  int changed = 0;
  for (size_t i = 0; i < first.rgba.size(); ++i) changed += first.rgba[i] != later.rgba[i];
  EXPECT_GT(changed, 100) << "the surface moves with time";
}

}  // namespace
}  // namespace sf::test
