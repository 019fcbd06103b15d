// Meshing a region into well-shaped triangles that follow its boundary exactly.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <stdexcept>

#include "MeshChecks.h"
#include "content/arena/DelaunayMesher.h"
#include "content/arena/ShapePrimitives.h"
#include "content/arena/WalkableTop.h"

namespace sf {
namespace {

using test::SignedArea;

// Runs the mesher over a table of regions and judges each mesh only by measuring what comes back.
// Four parameterised tests take a case from the table, build their own mesh from it and check
// coverage, boundary edges, triangle quality and repeatability in turn; a last test feeds
// malformed regions and expects an exception. The tests share no mutable state, so they can run in
// any order.
struct RegionCase {
  const char* name;
  Polygon outline;
  std::vector<Polygon> holes;
  float spacing;
};

/// Names the case in test output instead of dumping its bytes.
void PrintTo(const RegionCase& c, std::ostream* out) { *out << c.name; }

Polygon Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// The neck is 0.02 high (0.19 to 0.21) against a spacing of 0.05, and the disc's two holes leave a
// gap of 0.04 against a spacing of 0.03, so both force triangles into tight places. A spacing of 0
// stands for no interior points and skips the angle check below.
std::vector<RegionCase> Regions() {
  return {
      {"square", Box(0, 0, 1, 1), {}, 0.1f},
      {"square with square hole", Box(0, 0, 1, 1), {Box(0.3f, 0.3f, 0.6f, 0.6f)}, 0.1f},
      {"concave L", {{0, 0}, {1, 0}, {1, 0.4f}, {0.4f, 0.4f}, {0.4f, 1}, {0, 1}}, {}, 0.1f},
      {"clockwise input", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {}, 0.1f},
      {"disc with two close holes",
       CirclePolygon({0, 0}, 0.5f, 96),
       {CirclePolygon({-0.1f, 0}, 0.08f, 32), CirclePolygon({0.1f, 0}, 0.08f, 32)},
       0.03f},
      {"two rooms joined by a narrow neck",
       {{0, 0},
        {0.4f, 0},
        {0.4f, 0.19f},
        {0.6f, 0.19f},
        {0.6f, 0},
        {1, 0},
        {1, 0.4f},
        {0.6f, 0.4f},
        {0.6f, 0.21f},
        {0.4f, 0.21f},
        {0.4f, 0.4f},
        {0, 0.4f}},
       {},
       0.05f},
      {"boundary points only", CirclePolygon({0, 0}, 0.5f, 40), {CirclePolygon({0, 0}, 0.2f, 32)}, 0},
  };
}

class MesherRegions : public ::testing::TestWithParam<RegionCase> {};

// Three checks work together: each triangle has positive area, so a flipped one cannot cancel an
// overlap in the sum; the sum matches the region; and no vertex lies outside it.
TEST_P(MesherRegions, CoversTheRegionExactlyWithCounterClockwiseTriangles) {
  const RegionCase& c = GetParam();
  MeshedRegion mesh = DelaunayMesher(c.spacing).Mesh(c.outline, c.holes);
  WalkableTop region(c.outline, c.holes);
  ASSERT_FALSE(mesh.indices.empty());
  double area = 0;
  for (size_t t = 0; t < mesh.indices.size(); t += 3) {
    double a = SignedArea(mesh.vertices[mesh.indices[t]], mesh.vertices[mesh.indices[t + 1]],
                          mesh.vertices[mesh.indices[t + 2]]);
    EXPECT_GT(a, 1e-9) << "triangle " << t / 3;
    area += a;
  }
  EXPECT_NEAR(area, region.Area(), 1e-5 * region.Area());
  for (Vec2 v : mesh.vertices) EXPECT_GE(region.Clearance(v), -1e-6f) << v.x << "," << v.y;
}

TEST_P(MesherRegions, EveryBoundaryEdgeIsAMeshEdgeAndTheShapeIsUnchanged) {
  const RegionCase& c = GetParam();
  MeshedRegion mesh = DelaunayMesher(c.spacing).Mesh(c.outline, c.holes);
  // Directed edges of the triangles, by position.
  std::map<std::pair<std::pair<float, float>, std::pair<float, float>>, int> directed;
  for (size_t t = 0; t < mesh.indices.size(); t += 3)
    for (int i = 0; i < 3; ++i) {
      Vec2 a = mesh.vertices[mesh.indices[t + i]], b = mesh.vertices[mesh.indices[t + (i + 1) % 3]];
      // Positions are compared as exact floats, so a ring point must equal its mesh vertex exactly
      // or the lookup below finds nothing.
      ++directed[{{a.x, a.y}, {b.x, b.y}}];
    }
  auto count = [&](Vec2 a, Vec2 b) {
    auto it = directed.find({{a.x, a.y}, {b.x, b.y}});
    return it == directed.end() ? 0 : it->second;
  };
  // The top runs the rim counter-clockwise and each hole the other way round.
  auto checkRing = [&](const Polygon& ring, const Polygon& input, bool isHole) {
    EXPECT_GT(PolygonArea(ring), 0) << "rings come back counter-clockwise";
    for (size_t i = 0, n = ring.size(); i < n; ++i) {
      Vec2 a = ring[i], b = ring[(i + 1) % n];
      // A boundary edge borders one triangle, on the region's side, so it occurs once in one
      // direction and not at all in the other. Rings come back counter-clockwise, so for a hole
      // that triangle runs the edge from b to a.
      EXPECT_EQ(isHole ? count(b, a) : count(a, b), 1) << a.x << "," << a.y;
      EXPECT_EQ(isHole ? count(a, b) : count(b, a), 0) << a.x << "," << a.y;
      // The ring may hold more points than the input, as when an edge is split, provided the extra
      // ones lie on the input's edges.
      EXPECT_LE(PolygonEdgeDistance(input, a), 1e-6f) << "boundary point off the input shape";
    }
    for (Vec2 p : input) EXPECT_NE(std::find(ring.begin(), ring.end(), p), ring.end()) << "input corner lost";
  };
  checkRing(mesh.outline, c.outline, false);
  // Stops on a mismatch because the loop indexes mesh.holes by the input's count. The pairing also
  // requires holes in input order.
  ASSERT_EQ(mesh.holes.size(), c.holes.size());
  for (size_t h = 0; h < c.holes.size(); ++h) checkRing(mesh.holes[h], c.holes[h], true);
}

TEST_P(MesherRegions, InteriorPointsGiveWellShapedConnectedTriangles) {
  const RegionCase& c = GetParam();
  MeshedRegion mesh = DelaunayMesher(c.spacing).Mesh(c.outline, c.holes);
  std::vector<Vec3> vertices;
  for (Vec2 v : mesh.vertices) vertices.push_back({v.x, v.y, 0});
  if (c.spacing > 0) {
    for (size_t t = 0; t < mesh.indices.size(); t += 3)
      EXPECT_GE(test::SharpestCorner(vertices[mesh.indices[t]], vertices[mesh.indices[t + 1]],
                                     vertices[mesh.indices[t + 2]]),
                20.0)
          << "triangle " << t / 3;
  }
  // Neighbours are matched by vertex index, so triangles that meet only along duplicated vertices
  // count as disconnected here.
  std::vector<bool> reached = test::FloodFill(mesh.indices, 0);
  EXPECT_TRUE(std::all_of(reached.begin(), reached.end(), [](bool r) { return r; }));
}

TEST_P(MesherRegions, TheSameInputGivesTheSameMesh) {
  const RegionCase& c = GetParam();
  MeshedRegion first = DelaunayMesher(c.spacing).Mesh(c.outline, c.holes);
  MeshedRegion second = DelaunayMesher(c.spacing).Mesh(c.outline, c.holes);
  EXPECT_EQ(first.vertices, second.vertices);
  EXPECT_EQ(first.indices, second.indices);
}

INSTANTIATE_TEST_SUITE_P(Regions, MesherRegions, ::testing::ValuesIn(Regions()), [](const auto& testCase) {
  std::string name = testCase.param.name;
  // GoogleTest names may not contain spaces, so "concave L" becomes concave_L.
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
});

TEST(DelaunayMesher, RefusesRegionsThatAreNotRegions) {
  Polygon rim = CirclePolygon({0, 0}, 0.5f, 96);
  struct Bad {
    const char* what;
    Polygon outline;
    std::vector<Polygon> holes;
  };
  // The overlapping holes have centres 0.1 apart but radii summing to 0.2, and the bow-tie's first
  // and third edges cross at (0.5, 0.5).
  const Bad cases[] = {
      {"overlapping holes", rim, {CirclePolygon({-0.05f, 0}, 0.1f, 32), CirclePolygon({0.05f, 0}, 0.1f, 32)}},
      {"a hole inside another", rim, {CirclePolygon({0, 0}, 0.2f, 32), CirclePolygon({0, 0}, 0.05f, 32)}},
      {"a hole outside the rim", rim, {CirclePolygon({0.8f, 0}, 0.1f, 32)}},
      {"a hole across the rim", rim, {CirclePolygon({0.5f, 0}, 0.1f, 32)}},
      {"a bow-tie rim", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, {}},
      {"a rim of two points", {{0, 0}, {1, 0}}, {}},
  };
  for (const Bad& bad : cases)
    EXPECT_THROW(DelaunayMesher(0.05f).Mesh(bad.outline, bad.holes), std::runtime_error) << bad.what;
}

}  // namespace
}  // namespace sf
