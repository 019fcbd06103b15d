// The game's procedural models as the renderer receives them: the twelve
// spinner bodies, the crown, the hazards, the decorative items, the effect
// rings, the water and the primitives they are made of. Every one must draw
// cleanly (indices in range, unit normals, no slivers, faces wound the way
// their normals point) and keep the size and triangle budget the game's
// camera and colliders expect.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "content/meshes/CrownMesh.h"
#include "content/meshes/DecorMeshes.h"
#include "content/meshes/EffectMeshes.h"
#include "content/meshes/Extrude.h"
#include "content/meshes/HazardMeshes.h"
#include "content/meshes/Lathe.h"
#include "content/meshes/Outlines.h"
#include "content/meshes/PartShapes.h"
#include "content/meshes/Primitives.h"
#include "content/meshes/ProfileRows.h"
#include "content/prefabs/SkinBodies.h"
#include "tests/content/RenderMeshChecks.h"

namespace sf {
namespace {

using test::BoundsOf;
using test::DrawFault;

// --- props and primitives ------------------------------------------------------------

struct ModelCase {
  const char* name;
  std::function<Mesh()> build;
  size_t slots;
  size_t maxTriangles;
  float minReach, maxReach;  ///< from the up axis, in the XZ plane
  float minTop, maxTop;      ///< highest point
};

void PrintTo(const ModelCase& c, std::ostream* os) { *os << c.name; }

float Reach(const Mesh& mesh) {
  float reach = 0;
  for (Vec3 p : mesh.positions) reach = std::max(reach, std::sqrt(p.x * p.x + p.z * p.z));
  return reach;
}

std::string CaseName(const ::testing::TestParamInfo<ModelCase>& param) {
  std::string n = param.param.name;
  std::replace(n.begin(), n.end(), ' ', '_');
  return n;
}

class Models : public ::testing::TestWithParam<ModelCase> {};

TEST_P(Models, DrawCleanlyAtTheirSizeAndBudget) {
  const ModelCase& c = GetParam();
  Mesh mesh = c.build();
  EXPECT_EQ(DrawFault(mesh), "");
  EXPECT_EQ(mesh.SubmeshCount(), c.slots);
  for (size_t s = 0; s < mesh.SubmeshCount(); ++s)
    EXPECT_FALSE(mesh.submeshes[s].empty()) << "slot " << s << " is empty";
  EXPECT_GT(mesh.TriangleCount(), 0u);
  EXPECT_LE(mesh.TriangleCount(), c.maxTriangles);
  float reach = Reach(mesh), top = BoundsOf(mesh).max.y;
  EXPECT_GE(reach, c.minReach);
  EXPECT_LE(reach, c.maxReach);
  EXPECT_GE(top, c.minTop);
  EXPECT_LE(top, c.maxTop);
}

TEST_P(Models, AreTheSameEveryTimeTheyAreBuilt) {
  Mesh a = GetParam().build(), b = GetParam().build();
  EXPECT_EQ(a.positions, b.positions);
  EXPECT_EQ(a.submeshes, b.submeshes);
}

using namespace primitives;

INSTANTIATE_TEST_SUITE_P(
    Props, Models,
    ::testing::Values(
        // The crown hovers over a body about 1.1 across.
        ModelCase{"crown", CrownMesh, 3, 2000, 0.26f, 0.33f, 0.3f, 0.4f},
        // Hazards reach at least as far as their colliders (post 0.7, paddle 0.4, drum 1.0) and
        // stand taller than a spinner; the paddle's bar sweeps far beyond its post.
        ModelCase{"bumper post", BumperPostMesh, 3, 4000, 0.7f, 0.95f, 1.6f, 2.1f},
        ModelCase{"paddle", PaddleMesh, 3, 4000, 1.4f, 1.5f, 1.45f, 1.7f},
        ModelCase{"spiked drum", SpikedDrumMesh, 3, 4500, 1.0f, 1.15f, 1.3f, 1.5f},
        // Items rise out of the water (y = 0 is the water line); see also DecorativeItems below.
        ModelCase{"buoy", BuoyMesh, 4, 3000, 0.5f, 1.3f, 1.5f, 2.2f},
        ModelCase{"palm", PalmMesh, 4, 3000, 0.9f, 2.3f, 3.0f, 4.2f},
        ModelCase{"rock", RockMesh, 3, 3000, 0.6f, 1.3f, 1.2f, 2.2f},
        ModelCase{"lifebuoy", LifebuoyMesh, 3, 3000, 0.6f, 1.3f, 0.1f, 0.4f},
        ModelCase{"lighthouse", LighthouseMesh, 4, 3000, 0.8f, 1.3f, 3.0f, 3.6f},
        ModelCase{"foam ring", FoamRingMesh, 1, 1000, 1.1f, 1.3f, 0, 0.1f},
        ModelCase{"shock ring", ShockRingMesh, 1, 1000, 1.0f, 1.2f, 0, 0.1f},
        ModelCase{"water grid", [] { return RadialGrid(250, 48, 64); }, 1, 8000, 249, 251, 0, 0}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Primitives, Models,
    ::testing::Values(
        ModelCase{"box",
                  [] {
                    return Box({1, 2, 3});
                  },
                  1, 12, 1.58f, 1.59f, 1, 1},
        ModelCase{"cylinder", [] { return Cylinder(0.5f, 1, 16); }, 1, 64, 0.5f, 0.51f, 0.5f, 0.5f},
        ModelCase{"cone", [] { return Cone(0.5f, 1, 16); }, 1, 32, 0.5f, 0.51f, 1, 1},
        ModelCase{"sphere", [] { return Sphere(0.5f, 8, 16); }, 1, 256, 0.49f, 0.51f, 0.5f, 0.5f},
        ModelCase{"disc", [] { return Disc(1, 24); }, 1, 24, 1, 1.01f, 0, 0},
        ModelCase{"torus", [] { return Torus(1, 0.2f, 0); }, 1, 400, 1.17f, 1.2f, 0.17f, 0.2f},
        ModelCase{"spike", [] { return Spike(0.1f, 0.5f); }, 1, 80, 0.1f, 0.11f, 0.5f, 0.5f},
        ModelCase{"tip", [] { return Tip(0.13f, 0.075f); }, 1, 200, 0.075f, 0.076f, 0.13f, 0.13f},
        // Half a turn leaves its ends open but still faces out everywhere.
        ModelCase{"half lathe",
                  [] {
                    return Lathe(Loop({0.5f, 0}, {0.1f, 0.1f}, 8), 12, {.sweepDegrees = 180});
                  },
                  1, 200, 0.6f, 0.61f, 0.1f, 0.1f},
        // A concave outline (a hooked blade) with a bevel, and a star with sharp tips.
        ModelCase{"bevelled sickle",
                  [] { return Extrude(Sickle(0.3f, 0.6f, -40, 0.16f, 0.03f), 0, 0.05f, {.bevel = 0.014f}); },
                  1, 300, 0.6f, 0.62f, 0.05f, 0.05f},
        ModelCase{"bevelled star", [] { return Extrude(Star(5, 0.6f, 0.3f), 0, 0.07f, {.bevel = 0.02f}); }, 1,
                  300, 0.6f, 0.61f, 0.07f, 0.07f}),
    CaseName);

TEST(DecorativeItems, StayClearOfThePlatformsSideAndSitInTheWater) {
  // They float 3 m out (+X) from points that lie 1.05-1.6 m inside the rim: towards the platform
  // they must keep within 1.3 of their axis, and each dips below the water line.
  for (auto build : {BuoyMesh, PalmMesh, RockMesh, LifebuoyMesh, LighthouseMesh}) {
    test::Bounds b = BoundsOf(build());
    EXPECT_GE(b.min.x, -1.3f);
    EXPECT_LT(b.min.y, 0.0f);
  }
}

TEST(Extrusions, KeepTheirOutlineAndThicknessWithTheBevelInsideThem) {
  Outline square{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  Mesh plain = Extrude(square, 0, 0.2f), bevelled = Extrude(square, 0, 0.2f, {.bevel = 0.05f});
  for (const Mesh* m : {&plain, &bevelled}) {
    test::Bounds b = BoundsOf(*m);
    EXPECT_NEAR(b.min.x, -0.5f, 1e-6f);
    EXPECT_NEAR(b.max.z, 0.5f, 1e-6f);
    EXPECT_NEAR(b.Size().y, 0.2f, 1e-6f);
    EXPECT_EQ(test::OpenEdges(*m), 0u) << "a closed solid";
  }
  // Either winding of the outline gives the same solid, faces outwards.
  Outline clockwise(square.rbegin(), square.rend());
  EXPECT_EQ(DrawFault(Extrude(clockwise, 0, 0.2f, {.bevel = 0.05f})), "");
}

// --- spinner bodies -------------------------------------------------------------------

class Bodies : public ::testing::TestWithParam<int> {};

TEST_P(Bodies, DrawCleanlyWithThePalettesThreeSlots) {
  MeshPtr mesh = SkinMesh(GetParam());
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(DrawFault(*mesh), "");
  ASSERT_EQ(mesh->SubmeshCount(), 3u) << "one slot per palette colour";
  for (const auto& slot : mesh->submeshes) EXPECT_FALSE(slot.empty());
  EXPECT_GE(mesh->TriangleCount(), 1500u);
  EXPECT_LE(mesh->TriangleCount(), 3000u);
}

TEST_P(Bodies, StandOnTheirTipUnderTheBallAlongTheSpinAxis) {
  // The spinners create the body turned -90 degrees about X: its +Z is up, and the live ball
  // of radius kSpinnerBallRadius rests on the ground under the model's origin.
  const Mesh& mesh = *SkinMesh(GetParam());
  test::Bounds b = BoundsOf(mesh);
  EXPECT_NEAR(b.min.z, -kSpinnerBallRadius, 1e-5f) << "the tip touches the ground";
  float widestNearTheGround = 0;
  for (Vec3 p : mesh.positions)
    if (p.z < b.min.z + 1e-4f) widestNearTheGround = std::max(widestNearTheGround, std::hypot(p.x, p.y));
  EXPECT_LT(widestNearTheGround, 1e-4f) << "the lowest point is the tip, on the axis";
  float reach = 0;
  for (Vec3 p : mesh.positions) reach = std::max(reach, std::hypot(p.x, p.y));
  EXPECT_GE(reach, 0.5f);
  EXPECT_LE(reach, 0.61f);
  EXPECT_GE(b.Size().z, 0.45f);
  EXPECT_LE(b.Size().z, 0.71f);
}

TEST_P(Bodies, ShowTheMainColourMostFromTheGameCamera) {
  // The camera looks down at 55 degrees; slot 0 takes the palette's main colour.
  std::vector<double> seen = test::SeenArea(*SkinMesh(GetParam()), {0, 0, 1}, 55);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_GT(seen[0], 1.3 * seen[1]);
  EXPECT_GT(seen[0], 1.3 * seen[2]);
}

std::string SkinCaseName(const ::testing::TestParamInfo<int>& param) {
  return std::string(SkinName(param.param));
}

INSTANTIATE_TEST_SUITE_P(AllSkins, Bodies, ::testing::Range(0, kSkinCount), SkinCaseName);

TEST(Bodies, AreTwelveDifferentTopsWithTheirOwnNames) {
  std::set<std::string_view> names;
  std::set<std::pair<size_t, long>> shapes;  // triangle count, height to the millimetre
  for (int s = 0; s < kSkinCount; ++s) {
    EXPECT_FALSE(SkinName(s).empty());
    names.insert(SkinName(s));
    const Mesh& mesh = *SkinMesh(s);
    shapes.insert({mesh.TriangleCount(), std::lround(BoundsOf(mesh).Size().z * 1000)});
  }
  EXPECT_EQ(names.size(), static_cast<size_t>(kSkinCount));
  EXPECT_EQ(shapes.size(), static_cast<size_t>(kSkinCount));
  EXPECT_EQ(SkinMesh(kSkinCount), nullptr);
  EXPECT_EQ(SkinMesh(-1), nullptr);
  EXPECT_TRUE(SkinName(kSkinCount).empty());
}

}  // namespace
}  // namespace sf
