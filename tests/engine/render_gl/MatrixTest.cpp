// The maths under every draw: node world matrices must place points exactly
// where the node tree does, the projection must put what the camera looks at
// in the middle of the screen (with +X on the right), and the frustum test
// must keep what is on screen and drop only what is not.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/gl/Mat4.h"
#include "engine/render/gl/NodeMatrix.h"

namespace sf {
namespace {

// Compares each axis on its own, so a failure names the component that is off. The tolerance is
// absolute, not scaled to the size of the values.
void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

struct Pose {
  Vec3 position, euler, scale;
};
struct HierarchyCase {
  // Becomes the end of the test's name, so gtest needs it unique and made of letters, digits and
  // underscores.
  const char* name;
  Pose parent, child;
};

class WorldMatrixTest : public ::testing::TestWithParam<HierarchyCase> {};

TEST_P(WorldMatrixTest, PlacesPointsWhereTheNodeTreeDoes) {
  World world;
  Node& parent = world.CreateNode("Parent");
  Node& child = parent.CreateChild("Child");
  // The pairs hold node pointers, so the setters reach the nodes in the world although each pair
  // is a copy.
  for (auto [node, pose] : {std::pair{&parent, GetParam().parent}, std::pair{&child, GetParam().child}}) {
    node->SetLocalPosition(pose.position);
    node->SetLocalEulerAngles(pose.euler);
    node->SetLocalScale(pose.scale);
  }
  const Mat4 matrix = WorldMatrix(child);
  // These four points do not lie in one plane, so together they pin down a whole affine transform:
  // offset, turn, scale and shear.
  for (Vec3 p : {Vec3{}, Vec3{1, 0, 0}, Vec3{0.3f, -2, 5}, Vec3{-1, 1, -1}})
    ExpectNear(matrix.TransformPoint(p), child.TransformPoint(p));
}

// ScaledParent turns a child under an uneven scale, which gives a shear that no single position,
// rotation and scale can hold. Mirrored has negative scales in both nodes.
INSTANTIATE_TEST_SUITE_P(
    Hierarchies, WorldMatrixTest,
    ::testing::Values(
        HierarchyCase{"Identity", {{}, {}, {1, 1, 1}}, {{}, {}, {1, 1, 1}}},
        HierarchyCase{"Moved", {{1, 2, 3}, {}, {1, 1, 1}}, {{0, 1, 0}, {}, {1, 1, 1}}},
        HierarchyCase{"TurnedParent", {{0, 0, 4}, {0, 90, 0}, {1, 1, 1}}, {{2, 0, 0}, {30, 0, 0}, {1, 1, 1}}},
        HierarchyCase{"ScaledParent", {{}, {10, 20, 30}, {2, 3, 0.5f}}, {{1, 1, 1}, {0, 45, 0}, {1, 2, 1}}},
        HierarchyCase{"Mirrored", {{}, {0, 0, 15}, {-1, 1, 1}}, {{0.5f, 0, 0}, {}, {1, 1, -2}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ViewProjection, PutsWhatTheEyeLooksAtInTheMiddleWithXToTheRight) {
  const Vec3 eye{0, 14, -10};
  const Quat turn = Quat::Euler({55, 20, 0});
  // The view must stand on the right, because it is applied to a point before the projection.
  const Mat4 vp = Mat4::Perspective(60, 0.5625f, 0.3f, 400) * Mat4::View(eye, turn);
  // Multiplies row by row and then divides by w, so the results are normalised device coordinates.
  // A point level with the eye would have w = 0 and cannot be used.
  auto clip = [&](Vec3 p) {
    const float x = vp.At(0, 0) * p.x + vp.At(0, 1) * p.y + vp.At(0, 2) * p.z + vp.At(0, 3);
    const float y = vp.At(1, 0) * p.x + vp.At(1, 1) * p.y + vp.At(1, 2) * p.z + vp.At(1, 3);
    const float z = vp.At(2, 0) * p.x + vp.At(2, 1) * p.y + vp.At(2, 2) * p.z + vp.At(2, 3);
    const float w = vp.At(3, 0) * p.x + vp.At(3, 1) * p.y + vp.At(3, 2) * p.z + vp.At(3, 3);
    return Vec3{x / w, y / w, z / w};
  };
  const Vec3 ahead = eye + turn * Vec3{0, 0, 10};
  // The point's own depth is passed as the expected z, so only x and y are tested here.
  ExpectNear(clip(ahead), Vec3{0, 0, clip(ahead).z});
  EXPECT_GT(clip(ahead + turn * Vec3::Right()).x, 0.0f);
  EXPECT_GT(clip(ahead + turn * Vec3::Up()).y, 0.0f);
  // The near distance of 0.3 must land on depth -1 and the far distance of 400 on 1, as OpenGL
  // expects.
  EXPECT_NEAR(clip(eye + turn * Vec3{0, 0, 0.3f}).z, -1.0f, 1e-3f);
  EXPECT_NEAR(clip(eye + turn * Vec3{0, 0, 400}).z, 1.0f, 1e-3f);
  // Depth is not linear: 10 units ahead gives about 0.941 and 15 units about 0.961.
  EXPECT_LT(clip(ahead).z, clip(ahead + turn * Vec3{0, 0, 5}).z) << "depth grows away from the eye";
}

TEST(Frustum, KeepsWhatMayBeSeenAndDropsOnlyWhatCannotBe) {
  const Mat4 vp = Mat4::Perspective(60, 1, 0.5f, 100) * Mat4::View({}, Quat::Identity());
  const Frustum f = Frustum::FromViewProjection(vp);
  EXPECT_TRUE(f.SphereVisible({0, 0, 10}, 0.1f));
  EXPECT_TRUE(f.SphereVisible({0, 0, -0.5f}, 1.2f)) << "straddles the near plane";
  // At depth 10 the half width is 10 * tan(30°), about 5.8, so the centre at x = 7 is outside. It
  // lies about 1.06 from the side plane, less than the radius of 2.
  EXPECT_TRUE(f.SphereVisible({7, 0, 10}, 2.0f)) << "pokes in at the side";
  EXPECT_FALSE(f.SphereVisible({0, 0, -5}, 1.0f)) << "behind the eye";
  EXPECT_FALSE(f.SphereVisible({30, 0, 10}, 1.0f)) << "far to the right";
  EXPECT_FALSE(f.SphereVisible({0, 0, 150}, 10.0f)) << "past the far plane";
}

}  // namespace
}  // namespace sf
