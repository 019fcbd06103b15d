// The platform's render mesh for every arena shape: the same outline and
// holes as the shape the colliders and navigation use, a top that stops just
// short of the edges, a rounded lip in the rim's slot, and one closed solid
// with no cracks or seams between top, lip, walls and underside.
#include <gtest/gtest.h>

#include "content/arena/PlatformShapes.h"
#include "content/meshes/PlatformModel.h"
#include "tests/content/RenderMeshChecks.h"

namespace sf {
namespace {

constexpr float kLift = 0.8f;

class PlatformModels : public ::testing::TestWithParam<size_t> {
 protected:
  const PlatformShape& Shape() const { return PlatformShapeAt(GetParam()); }
};

double TopArea(const Mesh& mesh) {
  double area = 0;
  const auto& ix = mesh.submeshes[0];
  for (size_t t = 0; t + 2 < ix.size(); t += 3)
    area += 0.5 * Cross(mesh.positions[ix[t + 1]] - mesh.positions[ix[t]],
                        mesh.positions[ix[t + 2]] - mesh.positions[ix[t]])
                      .z;
  return area;
}

TEST_P(PlatformModels, DrawCleanlyAsOneClosedSolid) {
  Mesh mesh = BuildPlatformModel(Shape(), kLift);
  EXPECT_EQ(test::DrawFault(mesh, 1e-12), "");
  ASSERT_EQ(mesh.SubmeshCount(), 2u) << "top, then rim and underside";
  EXPECT_EQ(test::OpenEdges(mesh), 0u) << "cracks or seams between the parts";
}

TEST_P(PlatformModels, KeepTheShapesOutlineHeightAndAboutItsTriangleCount) {
  const PlatformShape& shape = Shape();
  Mesh mesh = BuildPlatformModel(shape, kLift);
  test::Bounds model = test::BoundsOf(mesh);
  Vec2 lo = shape.outline[0], hi = lo;
  for (Vec2 p : shape.outline)
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  EXPECT_NEAR(model.min.x, lo.x, 1e-6f);
  EXPECT_NEAR(model.max.x, hi.x, 1e-6f);
  EXPECT_NEAR(model.min.y, lo.y, 1e-6f);
  EXPECT_NEAR(model.max.y, hi.y, 1e-6f);
  EXPECT_FLOAT_EQ(model.max.z, kPlatformTopZ + kLift)
      << "the walkable top stays where the fall tests expect it";
  EXPECT_FLOAT_EQ(model.min.z, kPlatformBottomZ + kLift);
  // The lip costs four triangles per edge of the rim and the holes, as much as twice the walls.
  size_t plain = shape.top.TriangleCount() + shape.side.TriangleCount() + shape.bottom.TriangleCount();
  size_t edges = shape.side.TriangleCount() / 2;
  EXPECT_EQ(mesh.TriangleCount(), plain + 4 * edges);
}

TEST_P(PlatformModels, LeaveTheEdgesToTheLipAndTheRestOfTheTopFlat) {
  const PlatformShape& shape = Shape();
  Mesh mesh = BuildPlatformModel(shape, kLift);
  for (uint32_t i : mesh.submeshes[0]) {
    EXPECT_EQ(mesh.positions[i].z, kPlatformTopZ + kLift);
    EXPECT_EQ(mesh.normals[i], Vec3(0, 0, 1));
  }
  double full = 0;
  for (size_t t = 0; t + 2 < shape.top.indices.size(); t += 3)
    full +=
        0.5 * Cross(shape.top.vertices[shape.top.indices[t + 1]] - shape.top.vertices[shape.top.indices[t]],
                    shape.top.vertices[shape.top.indices[t + 2]] - shape.top.vertices[shape.top.indices[t]])
                  .z;
  // The lip takes a strip of its width along every edge (less where the top's triangles leave
  // it no room), and no more.
  double edges = 0;
  auto perimeter = [&](const std::vector<Vec2>& loop) {
    for (size_t i = 0; i < loop.size(); ++i) {
      Vec2 d = loop[(i + 1) % loop.size()] - loop[i];
      edges += std::sqrt(d.x * d.x + d.y * d.y);
    }
  };
  perimeter(shape.outline);
  for (const auto& hole : shape.holes) perimeter(hole);
  double taken = full - TopArea(mesh);
  EXPECT_LT(taken, 1.1 * kRimLipWidth * edges);
  EXPECT_GT(taken, 0.5 * kRimLipWidth * edges);
  // The lip curls from the top down into the walls: some of slot 1 faces up, some out, none in.
  bool up = false, out = false;
  for (uint32_t i : mesh.submeshes[1]) {
    Vec3 n = mesh.normals[i];
    if (n.z > 0.99f) up = true;
    if (std::fabs(n.z) < 0.01f) out = true;
  }
  EXPECT_TRUE(up && out);
}

INSTANTIATE_TEST_SUITE_P(AllShapes, PlatformModels, ::testing::Range<size_t>(0, PlatformShapeCount()),
                         [](const auto& param) { return PlatformShapeKey(param.param); });

}  // namespace
}  // namespace sf
