// Everything the renderer draws in one frame, as a match has it: the frame
// raises no GL error and keeps to one draw per kind of thing, however many
// nodes share it.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WaterSurface.h"
#include "tests/engine/render_gl/GlTestSupport.h"

namespace sf::test {
namespace {

using FullSceneTest = GlRendererFixture;

TEST_F(FullSceneTest, DrawsEveryKindOnceWithoutGlErrors) {
  Camera& camera = AddCamera();
  camera.GetNode().SetPosition({0, 6, -6});
  camera.GetNode().SetLocalEulerAngles({45, 0, 0});
  AddMesh(Share(GroundMesh(8)), Color{0.95f, 0.85f, 0.6f, 1});
  MeshRenderer& water = AddMesh(Share(GroundMesh(40)), Color{0.2f, 0.6f, 0.85f, 1}, {0, -1, 0});
  water.GetNode().AddBehaviour<WaterSurface>();

  auto flags = std::make_shared<SpriteSet>();
  flags->sprites.emplace_back(4, 4);
  const MeshPtr spinner = Share(GroundMesh(0.8f, 2));  // two material slots
  std::vector<Node*> spinners;
  for (int i = 0; i < 3; ++i) {
    MeshRenderer& body =
        AddMesh(spinner, Color{0.9f, 0.2f, 0.3f, 1}, {static_cast<float>(i) * 1.5f - 1.5f, 0.5f, 0});
    Node& node = body.GetNode();
    node.AddBehaviour<ContactShadow>();
    node.AddBehaviour<TrailRenderer>();
    auto& fire = node.AddBehaviour<ParticleSystem>();
    fire.loop = true;
    fire.Play();
    auto& label = node.CreateChild("Label").AddBehaviour<TextLabel>();
    label.GetNode().SetLocalPosition({0, 1, 0});
    label.text = "<sprite=0> Bot";
    label.fontSize = 0.4f;
    label.sprites = flags;
    label.outlineWidth = 0.1f;
    spinners.push_back(&node);
  }

  LogCapture log;
  for (int frame = 0; frame < 10; ++frame) {
    for (Node* node : spinners) node->SetPosition(node->Position() + Vec3{0, 0, 0.1f});
    Frame();
  }
  EXPECT_FALSE(log.Contains("GL error"));
  const RenderStats& stats = renderer->Stats();
  EXPECT_EQ(stats.meshInstances, 4u);
  EXPECT_GT(stats.particles, 0u);
  EXPECT_GT(stats.trailSegments, 0u);
  EXPECT_GT(stats.labelQuads, 0u);
  // Ground 1, the shared spinner mesh 2 (one per slot), water 2 (outline, surface),
  // shadows 1, particles 1, trails 1, labels 1.
  EXPECT_EQ(stats.drawCalls, 9u);
}

}  // namespace
}  // namespace sf::test
