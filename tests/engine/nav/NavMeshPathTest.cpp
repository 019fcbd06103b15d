// Path queries on arena meshes in their own unit space: straight walks over
// open floor, detours around holes, partial paths towards points that are off
// the mesh or out of reach, starts off the mesh, and the on-mesh and closest
// point tests the bots rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/nav/NavMesh.h"
#include "tests/engine/nav/DiscSource.h"
#include "tests/engine/nav/NavGeometry.h"

namespace sf::test {
namespace {

constexpr float kFloorY = 0.2f;  // the arenas' tops lie at this height
constexpr float kCentreHoleRadius = 0.12f;

/// The arenas, built once for the whole suite.
class ArenaPaths : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    DiscShape plain;
    plain.centre.y = kFloorY;
    DiscShape centreHole = plain;
    centreHole.holes = {{0, 0, kCentreHoleRadius}};
    DiscShape threeHoles = ThreeHoleArena();
    threeHoles.centre.y = kFloorY;
    // Two islands with a gap of 0.16 between them.
    NavMeshSource islands{"islands", {}, {}};
    AppendDisc(islands, {{-0.28f, kFloorY, 0}, 0.2f, {}, 0.01f});
    AppendDisc(islands, {{0.28f, kFloorY, 0}, 0.2f, {}, 0.01f});

    plainMesh = NavMesh::Build(MakeDiscSource("plain", plain));
    centreHoleMesh = NavMesh::Build(MakeDiscSource("centre-hole", centreHole));
    threeHoleMesh = NavMesh::Build(MakeDiscSource("three-holes", threeHoles));
    islandMesh = NavMesh::Build(islands);
  }
  static void TearDownTestSuite() {
    plainMesh.reset();
    centreHoleMesh.reset();
    threeHoleMesh.reset();
    islandMesh.reset();
  }
  void SetUp() override {
    ASSERT_TRUE(plainMesh && centreHoleMesh && threeHoleMesh && islandMesh) << "an arena failed to build";
  }

  static Vec3 Floor(float x, float z) { return {x, kFloorY, z}; }

  static inline std::shared_ptr<const NavMesh> plainMesh, centreHoleMesh, threeHoleMesh, islandMesh;
};

TEST_F(ArenaPaths, OpenFloorGivesAStraightCompletePath) {
  struct Case {
    const char* name;
    Vec3 from, to;
  };
  const Case cases[] = {
      {"rim to rim through the centre", Floor(-0.4f, 0), Floor(0.4f, 0)},
      {"short hop", Floor(0.1f, 0.1f), Floor(0.15f, 0.12f)},
      {"from a body's centre above the floor", Floor(0, -0.3f) + Vec3{0, 0.1f, 0}, Floor(0.2f, 0.3f)},
      {"to the spot it starts on", Floor(0.05f, 0.05f), Floor(0.05f, 0.05f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavPath path;
    plainMesh->FindPath(c.from, c.to, path);
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    ASSERT_EQ(path.corners.size(), 2u);
    // The ends are the requested points brought down onto the floor.
    EXPECT_LT(FlatDistance(path.corners.front(), c.from), 1e-3f);
    EXPECT_LT(FlatDistance(path.corners.back(), c.to), 1e-3f);
    EXPECT_NEAR(path.corners.front().y, kFloorY, 0.01f);
    EXPECT_NEAR(path.corners.back().y, kFloorY, 0.01f);
  }
}

TEST_F(ArenaPaths, PathAcrossAHoleBendsAroundIt) {
  // Straight lines between these points all run through the centre hole.
  const float anglesDeg[] = {0, 45, 90, 200, 300};
  for (float angle : anglesDeg) {
    SCOPED_TRACE(angle);
    const Vec3 dir{std::cos(angle * kDegToRad), 0, std::sin(angle * kDegToRad)};
    const Vec3 from = Floor(0, 0) + dir * 0.4f, to = Floor(0, 0) - dir * 0.4f;
    NavPath path;
    centreHoleMesh->FindPath(from, to, path);
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 3u) << "the path must bend";
    EXPECT_LT(FlatDistance(path.corners.front(), from), 1e-3f);
    EXPECT_LT(FlatDistance(path.corners.back(), to), 1e-3f);
    EXPECT_GT(ClosestApproach(path.corners, Floor(0, 0)), kCentreHoleRadius) << "a segment crosses the hole";
    EXPECT_LT(PathLength(path.corners), 0.8f * kPi / 2) << "the detour should hug the hole, not the rim";
  }
}

TEST_F(ArenaPaths, EveryHoleOfTheThreeHoleArenaIsAvoided) {
  NavPath path;
  // From one side of the arena to the other, across the two larger holes.
  threeHoleMesh->FindPath(Floor(0.42f, 0.2f), Floor(-0.38f, -0.25f), path);
  EXPECT_EQ(path.status, NavPathStatus::Complete);
  ASSERT_GE(path.corners.size(), 3u);
  for (const DiscHole& hole : ThreeHoleArena().holes)
    EXPECT_GT(ClosestApproach(path.corners, Floor(hole.x, hole.z)), hole.radius) << "hole at " << hole.x;
}

TEST_F(ArenaPaths, TargetOffTheMeshGivesAPartialPathToTheNearestPoint) {
  struct Case {
    const char* name;
    const std::shared_ptr<const NavMesh>* mesh;
    Vec3 from, to;
    Vec3 nearestTo;   // the end should lie just outside this circle around `nearestTo`...
    float minRadius;  // ... between these distances from it
    float maxRadius;
  };
  const Case cases[] = {
      {"centre of the centre hole", &centreHoleMesh, Floor(0.4f, 0), Floor(0, 0), Floor(0, 0),
       kCentreHoleRadius, kCentreHoleRadius + 0.04f},
      {"off-centre in the centre hole", &centreHoleMesh, Floor(-0.3f, 0.2f), Floor(0.06f, -0.03f),
       Floor(0, 0), kCentreHoleRadius, kCentreHoleRadius + 0.04f},
      {"in a hole of the three", &threeHoleMesh, Floor(0.4f, -0.2f), Floor(-0.2f, -0.15f),
       Floor(-0.2f, -0.15f), 0.1f, 0.14f},
      {"beyond the rim", &plainMesh, Floor(0, 0), Floor(0.9f, 0), Floor(0, 0), 0.45f, 0.5f},
      {"high above the floor", &plainMesh, Floor(-0.2f, 0), Floor(0.2f, 0) + Vec3{0, 2, 0}, Floor(0.2f, 0), 0,
       0.01f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavPath path;
    (*c.mesh)->FindPath(c.from, c.to, path);
    EXPECT_EQ(path.status, NavPathStatus::Partial);
    ASSERT_GE(path.corners.size(), 2u);
    EXPECT_LT(FlatDistance(path.corners.front(), c.from), 1e-3f);
    const float endRadius = FlatDistance(path.corners.back(), c.nearestTo);
    EXPECT_GE(endRadius, c.minRadius);
    EXPECT_LE(endRadius, c.maxRadius);
  }
}

TEST_F(ArenaPaths, UnreachableIslandGivesAPartialPathToTheNearerShore) {
  NavPath path;
  islandMesh->FindPath(Floor(-0.4f, 0.05f), Floor(0.3f, 0), path);
  EXPECT_EQ(path.status, NavPathStatus::Partial);
  ASSERT_GE(path.corners.size(), 2u);
  // The start island's shore nearest the target runs along x = -0.08 (less the agent's margin).
  const Vec3 end = path.corners.back();
  EXPECT_GT(end.x, -0.13f);
  EXPECT_LT(end.x, -0.08f);
  EXPECT_LT(std::fabs(end.z), 0.03f);
}

TEST_F(ArenaPaths, StartOffTheMeshOrEndsThatAreNotPointsGiveAnInvalidPath) {
  const Vec3 onFloor = Floor(-0.3f, 0.1f);
  struct Case {
    const char* name;
    Vec3 from, to;
  };
  const Case cases[] = {
      {"start beyond the rim", Floor(0.7f, 0), onFloor},
      {"start in the middle of the hole", Floor(0.01f, -0.02f), onFloor},
      {"start far above the floor", Floor(0.3f, 0) + Vec3{0, 1, 0}, onFloor},
      {"start below the floor", Floor(0.3f, 0) - Vec3{0, 1, 0}, onFloor},
      {"start not a number", Floor(std::nanf(""), 0), onFloor},
      {"end not a number", onFloor, Floor(std::nanf(""), 0)},
      {"end at infinity", onFloor, Floor(0, INFINITY)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavPath path{NavPathStatus::Complete, {Floor(0, 0), Floor(1, 1)}};  // left over from an earlier query
    centreHoleMesh->FindPath(c.from, c.to, path);
    EXPECT_EQ(path.status, NavPathStatus::Invalid);
    EXPECT_TRUE(path.corners.empty());
  }
}

TEST_F(ArenaPaths, OnMeshTestAndClosestPoint) {
  struct Case {
    const char* name;
    Vec3 point;
    float tolerance;
    bool onMesh;
  };
  const Case cases[] = {
      {"open floor", Floor(0.3f, 0.1f), 0.001f, true},
      {"a body's centre above the floor", Floor(0.3f, 0.1f) + Vec3{0, 0.1f, 0}, 0.001f, true},
      {"far above the floor", Floor(0.3f, 0.1f) + Vec3{0, 0.5f, 0}, 0.001f, false},
      {"in the hole", Floor(0, 0.05f), 0.01f, false},
      {"in the hole, with a wide tolerance", Floor(0, 0.05f), 0.2f, true},
      {"on the physical rim, inside the agent's margin", Floor(0.495f, 0), 0.04f, true},
      {"beyond the rim", Floor(0.6f, 0), 0.04f, false},
  };
  for (const Case& c : cases) EXPECT_EQ(centreHoleMesh->IsOnMesh(c.point, c.tolerance), c.onMesh) << c.name;

  // From inside the hole the closest point is on its rim; from above the floor, straight below.
  const Vec3 fromHole = centreHoleMesh->ClosestPoint(Floor(0.02f, 0.03f));
  EXPECT_GE(FlatDistance(fromHole, Floor(0, 0)), kCentreHoleRadius);
  EXPECT_LE(FlatDistance(fromHole, Floor(0, 0)), kCentreHoleRadius + 0.04f);
  EXPECT_NEAR(fromHole.y, kFloorY, 0.01f);
  const Vec3 fromAbove = centreHoleMesh->ClosestPoint(Floor(0.3f, -0.2f) + Vec3{0, 3, 0});
  EXPECT_LT(FlatDistance(fromAbove, Floor(0.3f, -0.2f)), 1e-3f);
  EXPECT_NEAR(fromAbove.y, kFloorY, 0.01f);
}

TEST_F(ArenaPaths, PointsFarOutsideTheArenaAnswerFromTheArenasOwnTiles) {
  // A spinner knocked a million units away: the queries answer as for any point off the mesh
  // (the old search box around such a point spanned billions of empty tile slots).
  const Vec3 far = Floor(1e6f, 0);
  NavPath path;
  plainMesh->FindPath(Floor(0, 0), far, path);
  ASSERT_EQ(path.status, NavPathStatus::Partial);
  // The path ends on the rim facing the point (the rim's edges are straight, so anywhere along
  // the edge that faces it).
  EXPECT_NEAR(path.corners.back().x, 0.47f, 0.03f);
  EXPECT_LT(std::fabs(path.corners.back().z), 0.15f);

  const Vec3 closest = plainMesh->ClosestPoint(Floor(-1e6f, 1e6f));
  EXPECT_GT(FlatDistance(closest, Floor(0, 0)), 0.4f) << "on the rim";
  EXPECT_LT(closest.x, -0.1f);
  EXPECT_GT(closest.z, 0.1f);
  EXPECT_TRUE(plainMesh->IsOnMesh(far, 2e6f)) << "a tolerance wider than the distance reaches the mesh";
  EXPECT_FALSE(plainMesh->IsOnMesh(far, 1000));
  path.Clear();
  plainMesh->FindPath(far, Floor(0, 0), path);
  EXPECT_EQ(path.status, NavPathStatus::Invalid) << "no path starts off the mesh";
}

TEST_F(ArenaPaths, TriangleWindingDoesNotMatter) {
  DiscShape shape;
  shape.centre.y = kFloorY;
  shape.holes = {{0, 0, kCentreHoleRadius}};
  NavMeshSource flipped = MakeDiscSource("centre-hole-flipped", shape);
  for (size_t t = 0; t < flipped.indices.size(); t += 3)
    std::swap(flipped.indices[t + 1], flipped.indices[t + 2]);
  std::shared_ptr<const NavMesh> mesh = NavMesh::Build(flipped);
  ASSERT_TRUE(mesh);

  NavPath expected, actual;
  centreHoleMesh->FindPath(Floor(0.4f, 0), Floor(-0.4f, 0), expected);
  mesh->FindPath(Floor(0.4f, 0), Floor(-0.4f, 0), actual);
  EXPECT_EQ(actual.status, NavPathStatus::Complete);
  ASSERT_EQ(actual.corners.size(), expected.corners.size());
  for (size_t i = 0; i < actual.corners.size(); ++i)
    EXPECT_LT(Distance(actual.corners[i], expected.corners[i]), 1e-4f);
}

}  // namespace
}  // namespace sf::test
