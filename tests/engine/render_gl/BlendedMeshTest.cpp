// See-through meshes (a marker lying on the ground): drawn after the opaque
// scene, mixed over it by their material's alpha and hidden behind what stands
// in front of them.
#include <gtest/gtest.h>

#include "tests/engine/render_gl/GlTestSupport.h"

namespace sf::test {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

struct OverlayCase {
  const char* name;
  float overlayZ;  // the opaque wall stands at z = 1 (the camera looks along +Z from z = -6)
  float alpha;
  Color seen;  // at the centre of the frame
};

class BlendedMesh : public GlRendererFixture, public ::testing::WithParamInterface<OverlayCase> {};

TEST_P(BlendedMesh, MixesOverTheSceneByItsAlphaAndHidesBehindWhatStandsInFront) {
  const OverlayCase& c = GetParam();
  AddCamera();
  AddMesh(Share(SphereMesh(1.2f)), kRed, {0, 0, 1}, true);
  MeshRenderer& overlay =
      AddMesh(Share(SphereMesh(0.4f)), {kBlue.r, kBlue.g, kBlue.b, c.alpha}, {0, 0, c.overlayZ}, true);
  overlay.blended = true;
  EXPECT_LT(ColorDistance(Center(Frame()), c.seen), 4.0f / 255) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlendedMesh,
    ::testing::Values(OverlayCase{"half see-through in front", -1, 0.5f, {0.5f, 0, 0.5f, 1}},
                      OverlayCase{"a quarter strong in front", -1, 0.25f, {0.75f, 0, 0.25f, 1}},
                      OverlayCase{"fully strong in front", -1, 1, kBlue},
                      OverlayCase{"behind the wall", 3, 1, kRed}),
    [](const auto& test) {
      std::string name = test.param.name;
      for (char& ch : name)
        if (ch == ' ' || ch == '-') ch = '_';
      return name;
    });

}  // namespace
}  // namespace sf::test
