// The renderer end to end on a real GL context: what a frame shows, how
// materials, freed meshes, cameras and odd transforms are handled, how the
// meshes batch, and reading a frame back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "tests/engine/render_gl/GlTestSupport.h"

namespace sf::test {
namespace {

constexpr Color kRed{0.9f, 0.15f, 0.1f, 1};
constexpr Color kGreen{0.2f, 0.8f, 0.3f, 1};

/// True when `seen` is a lit version of `base`: near it, and led by the same channel.
bool LooksLike(const Color& seen, const Color& base) {
  auto lead = [](const Color& c) { return c.r >= c.g && c.r >= c.b ? 0 : (c.g >= c.b ? 1 : 2); };
  return ColorDistance(seen, base) < 0.3f && lead(seen) == lead(base);
}

using GlRendererTest = GlRendererFixture;

TEST_F(GlRendererTest, LitMeshesShowTheirColoursOverTheClearColour) {
  AddCamera();
  AddMesh(Share(CylinderMesh(0.5f, 2.0f)), kRed);
  AddMesh(Share(SphereMesh(0.4f)), kGreen, {1.1f, 0, 0});
  const Image image = Frame();

  EXPECT_PRED2(LooksLike, Center(image), kRed);
  EXPECT_LT(ColorDistance(PixelAt(image, 0, 0), kClear), 1.5f / 255);
  EXPECT_LT(ColorDistance(PixelAt(image, image.width - 1, image.height - 1), kClear), 1.5f / 255);
  // The sphere sits right of centre (+X is right on screen).
  const int sphereX =
      image.width / 2 + static_cast<int>(1.1f / (6 * std::tan(25 * kDegToRad)) * (image.height / 2.0f));
  EXPECT_PRED2(LooksLike, PixelAt(image, sphereX, image.height / 2), kGreen);
  // Shading, not flat fills: the lit cylinder and sphere show many shades.
  std::set<uint32_t> shades;
  for (size_t i = 0; i < image.rgba.size(); i += 4)
    shades.insert(image.rgba[i] | image.rgba[i + 1] << 8 | image.rgba[i + 2] << 16);
  EXPECT_GT(shades.size(), 20u);
}

TEST_F(GlRendererTest, UnlitColoursArriveExactlyAsGiven) {
  AddCamera();
  const Color html{1.0f, 0.6f, 0.2f, 1};  // #FF9933
  AddMesh(Share(CylinderMesh(0.8f, 2.0f)), html, {}, true);
  EXPECT_LT(ColorDistance(Center(Frame()), html), 1.5f / 255);
}

TEST_F(GlRendererTest, AMaterialChangeShowsInTheNextFrame) {
  AddCamera();
  MeshRenderer& mesh = AddMesh(Share(CylinderMesh(0.8f, 2.0f)), kRed, {}, true);
  EXPECT_LT(ColorDistance(Center(Frame()), kRed), 1.5f / 255);
  mesh.SetColor(0, kGreen);
  EXPECT_LT(ColorDistance(Center(Frame()), kGreen), 1.5f / 255);
}

TEST_F(GlRendererTest, AFreedMeshLosesItsBuffersAndTheFrameGoesOn) {
  AddCamera();
  MeshRenderer& kept = AddMesh(Share(SphereMesh(0.5f)), kGreen, {1.6f, 0, 0});
  MeshRenderer& freed = AddMesh(Share(CylinderMesh(0.8f, 2.0f)), kRed);
  Frame();
  EXPECT_EQ(renderer->UploadedMeshCount(), 2u);

  world.Destroy(&freed.GetNode());  // the node held the only reference to the cylinder
  const Image image = Frame();
  EXPECT_EQ(renderer->UploadedMeshCount(), 1u);
  EXPECT_LT(ColorDistance(Center(image), kClear), 1.5f / 255);

  kept.mesh = Share(CylinderMesh(0.3f, 1.0f));  // a new mesh, perhaps at the freed one's address
  Frame();
  EXPECT_EQ(renderer->UploadedMeshCount(), 1u);
  EXPECT_EQ(renderer->Stats().meshInstances, 1u);
}

TEST_F(GlRendererTest, WithoutAMainCameraOnlyTheSkyIsCleared) {
  AddMesh(Share(CylinderMesh(0.8f, 2.0f)), kRed);
  const Image none = Frame();
  const Color sky = Camera{}.clearColor;
  EXPECT_EQ(CountUnlike(none, sky), 0);
  EXPECT_EQ(renderer->Stats().drawCalls, 0u);

  Camera& side = AddCamera();
  side.isMain = false;
  EXPECT_EQ(CountUnlike(Frame(), sky), 0);
  side.isMain = true;
  EXPECT_GT(CountUnlike(Frame(), kClear), 0);
}

TEST_F(GlRendererTest, DisabledOrHiddenMeshesAreNotDrawn) {
  AddCamera();
  MeshRenderer& mesh = AddMesh(Share(CylinderMesh(0.8f, 2.0f)), kRed);
  mesh.SetEnabled(false);
  EXPECT_EQ(CountUnlike(Frame(), kClear), 0);
  mesh.SetEnabled(true);
  mesh.GetNode().SetActive(false);
  EXPECT_EQ(CountUnlike(Frame(), kClear), 0);
}

// Mirroring flips the winding, so the faces kept must flip with it. None of these cases
// moves the sphere's front point or turns its normal, so the middle of the picture must
// look exactly as it does for the plain sphere.
struct TransformCase {
  const char* name;
  Vec3 scale;
  Vec3 euler;
};

class GlRendererTransformTest : public GlRendererFixture,
                                public ::testing::WithParamInterface<TransformCase> {};

TEST_P(GlRendererTransformTest, TheSphereFrontLooksAsWhenPlain) {
  AddCamera();
  MeshRenderer& mesh = AddMesh(Share(SphereMesh(0.7f)), kGreen);
  const Color plain = Center(Frame());
  ASSERT_PRED2(LooksLike, plain, kGreen);
  mesh.GetNode().SetLocalScale(GetParam().scale);
  mesh.GetNode().SetLocalEulerAngles(GetParam().euler);
  EXPECT_LT(ColorDistance(Center(Frame()), plain), 2.5f / 255);
}

INSTANTIATE_TEST_SUITE_P(Transforms, GlRendererTransformTest,
                         ::testing::Values(TransformCase{"MirroredX", {-1, 1, 1}, {}},
                                           TransformCase{"MirroredXZ", {-1, 1, -1}, {0, 30, 0}},
                                           TransformCase{"MirroredY", {1, -1, 1}, {}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(GlRendererTest, AScaledNodeIsLitLikeTheSameShapeBuiltScaled) {
  // Normals under a non-uniform scale turn by the inverse transpose, not by the scale.
  AddCamera();
  const Vec3 scale{2, 0.5f, 1};
  MeshRenderer& scaled = AddMesh(Share(SphereMesh(0.7f)), kGreen);
  scaled.GetNode().SetLocalScale(scale);
  scaled.GetNode().SetLocalEulerAngles({25, 0, 10});
  const Image byNode = Frame();

  Mesh built = SphereMesh(0.7f);
  for (Vec3& p : built.positions) p = Scale(p, scale);
  for (Vec3& n : built.normals) n = Vec3{n.x / scale.x, n.y / scale.y, n.z / scale.z}.Normalized();
  scaled.mesh = Share(std::move(built));
  scaled.GetNode().SetLocalScale({1, 1, 1});
  const Image byMesh = Frame();

  int differing = 0;
  for (int y = 0; y < byNode.height; ++y)
    for (int x = 0; x < byNode.width; ++x)
      differing += ColorDistance(PixelAt(byNode, x, y), PixelAt(byMesh, x, y)) > 3.0f / 255;
  EXPECT_LT(differing, 20) << "only edge pixels may round differently";
  EXPECT_GT(CountUnlike(byNode, kClear), 1000);
}

TEST_F(GlRendererTest, ARepeatedMeshIsOneDrawPerSubmeshAndUnseenOnesAreSkipped) {
  AddCamera(12);
  const MeshPtr ground = Share(GroundMesh(1.0f, 2));
  for (int i = 0; i < 5; ++i) {
    MeshRenderer& tile = AddMesh(ground, kRed, {static_cast<float>(i) - 2, -1, 0});
    tile.GetNode().SetLocalEulerAngles({-60, 0, 0});
    tile.materials[1].color = kGreen;
  }
  AddMesh(ground, kRed, {0, 0, -20});  // behind the camera
  const Image image = Frame();
  EXPECT_EQ(renderer->Stats().meshInstances, 5u);
  EXPECT_EQ(renderer->Stats().drawCalls, 2u);
  EXPECT_EQ(renderer->Stats().triangles, 5u * 4u);
  EXPECT_GT(CountUnlike(image, kClear), 0);
}

TEST_F(GlRendererTest, ABrokenMeshDrawsWhatIsSoundAndSaysWhatIsNot) {
  AddCamera();
  Mesh broken = CylinderMesh(0.8f, 2.0f);
  broken.name = "broken";
  broken.normals.clear();
  broken.submeshes[0].insert(broken.submeshes[0].end(), {0, 1, 100000});
  broken.submeshes.push_back({5, 6});  // not a whole triangle
  LogCapture log;
  MeshRenderer& mesh = AddMesh(Share(std::move(broken)), kRed, {}, true);
  mesh.materials.resize(1);  // the second sub-mesh has no material: the default one
  EXPECT_LT(ColorDistance(Center(Frame()), kRed), 1.5f / 255);
  EXPECT_TRUE(log.Contains("mesh 'broken' has 5 indices outside"));
  EXPECT_TRUE(log.Contains("mesh 'broken' has 0 normals"));
}

TEST_F(GlRendererTest, ReadPixelsGivesTheDrawableTopRowFirst) {
  Image image;
  EXPECT_FALSE(renderer->ReadPixels(image)) << "nothing drawn yet";
  AddCamera(6, 40);
  // An unlit strip high in the picture: it must come out in the top rows.
  MeshRenderer& strip = AddMesh(Share(GroundMesh(20.0f)), kRed, {0, 2.5f, 0}, true);
  strip.GetNode().SetLocalEulerAngles({-90, 0, 0});
  strip.GetNode().SetLocalScale({1, 1, 0.05f});
  image = Frame();
  EXPECT_EQ(image.width, kWidth);
  EXPECT_EQ(image.height, kHeight);
  EXPECT_EQ(image.rgba.size(), static_cast<size_t>(kWidth) * kHeight * 4);
  int redRow = -1;
  for (int y = 0; y < image.height && redRow < 0; ++y)
    if (ColorDistance(PixelAt(image, image.width / 2, y), kRed) < 0.02f) redRow = y;
  EXPECT_GE(redRow, 0);
  EXPECT_LT(redRow, image.height / 2);
  EXPECT_EQ(image.At(0, 0)[3], 255);

  renderer->Render(world, 0, 0);  // a minimised window
  EXPECT_FALSE(renderer->ReadPixels(image));
}

}  // namespace
}  // namespace sf::test
