// The platform solid: top, walls and bottom meshes, the hole colliders, and
// the unit-space convention under the tilt the game gives the platform.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "MeshChecks.h"
#include "content/arena/PlatformShapes.h"
#include "content/arena/WalkableTop.h"

namespace sf {
namespace {

using test::Flat;

TEST(PlatformSolid, TheTopCoversTheWalkableAreaWithWellShapedUpFacingTriangles) {
  for (const PlatformShape& shape : PlatformShapes()) {
    SCOPED_TRACE(shape.key);
    const PlatformMesh& top = shape.top;
    // The loop below reads normals with the vertex index, so the two arrays must match in length
    // before it runs.
    ASSERT_EQ(top.normals.size(), top.vertices.size());
    ASSERT_EQ(top.indices.size() % 3, 0u);
    for (size_t i = 0; i < top.vertices.size(); ++i) {
      EXPECT_EQ(top.vertices[i].z, kPlatformTopZ);
      EXPECT_EQ(top.normals[i], Vec3(0, 0, 1));
    }
    double area = 0;
    for (size_t t = 0; t < top.TriangleCount(); ++t) {
      // FaceNormal is not scaled to unit length here: its length is twice the triangle's area. A
      // flat triangle facing up therefore adds normal.z / 2 to the sum, and one with no area gives
      // zero and fails the check.
      Vec3 normal = test::FaceNormal(top.vertices, top.indices, t);
      EXPECT_GT(normal.z, 1e-6f) << "triangle " << t << " faces down or is degenerate";
      area += normal.z / 2;
      EXPECT_GE(test::SharpestCorner(top.vertices[top.indices[3 * t]], top.vertices[top.indices[3 * t + 1]],
                                     top.vertices[top.indices[3 * t + 2]]),
                20.0)
          << "sliver " << t;
    }
    float expected = WalkableTop(shape.outline, shape.holes).Area();
    // The tolerance is a thousandth of the expected area, so 0.0007 on a top of 0.7. A missing
    // patch or overlapping triangles would push the sum outside it.
    EXPECT_NEAR(area, expected, 0.001 * expected);
  }
}

using Key = std::tuple<float, float, float>;
// The coordinates are compared exactly, without rounding. Parts that meet must therefore use
// identical positions along the seam; a tiny difference counts as a gap.
Key KeyOf(Vec3 v) { return {v.x, v.y, v.z}; }

TEST(PlatformSolid, TopWallsAndBottomCloseTheSolidWithoutGapsOrFlips) {
  for (const PlatformShape& shape : PlatformShapes()) {
    SCOPED_TRACE(shape.key);
    // Every directed edge must appear once, and its reverse once: a closed,
    // consistently wound surface.
    std::map<std::pair<Key, Key>, int> directed;
    // The three meshes have separate vertex arrays, so edges are matched by position and not by
    // index. That lets a top edge pair with the wall edge below it.
    for (const PlatformMesh* mesh : {&shape.top, &shape.side, &shape.bottom})
      for (size_t t = 0; t < mesh->TriangleCount(); ++t)
        for (int i = 0; i < 3; ++i)
          ++directed[{KeyOf(mesh->vertices[mesh->indices[3 * t + i]]),
                      KeyOf(mesh->vertices[mesh->indices[3 * t + (i + 1) % 3]])}];
    size_t bad = 0;
    // A count above one means two triangles run the edge the same way; a missing reverse means a
    // gap. Flipping one triangle of a closed surface makes its three edges repeat those of its
    // neighbours, which gives three bad edges.
    for (const auto& [edge, count] : directed) {
      auto reverse = directed.find({edge.second, edge.first});
      if (count != 1 || reverse == directed.end() || reverse->second != 1) ++bad;
    }
    EXPECT_EQ(bad, 0u);
  }
}

TEST(PlatformSolid, WallsFaceTheWaterAndTheBottomFacesDown) {
  for (const PlatformShape& shape : PlatformShapes()) {
    SCOPED_TRACE(shape.key);
    WalkableTop top(shape.outline, shape.holes);
    const PlatformMesh& side = shape.side;
    ASSERT_EQ(side.normals.size(), side.vertices.size());
    // Without this an empty wall mesh would pass, since the loop below would have nothing to
    // check.
    ASSERT_GT(side.TriangleCount(), 0u);
    for (size_t t = 0; t < side.TriangleCount(); ++t) {
      Vec3 n = test::FaceNormal(side.vertices, side.indices, t).Normalized();
      EXPECT_NEAR(n.z, 0, 1e-5f);
      Vec3 a = side.vertices[side.indices[3 * t]], b = side.vertices[side.indices[3 * t + 1]],
           c = side.vertices[side.indices[3 * t + 2]];
      // The wall is vertical, so its centre seen from above lies on the outline or on a hole's
      // edge. One tiny step along the face normal must leave the platform and one step back must
      // enter it. The same test works for hole walls, whose outside is the hole.
      Vec2 centre = Flat((a + b + c) / 3);
      Vec2 step{n.x * 1e-4f, n.y * 1e-4f};
      EXPECT_FALSE(top.Contains(centre + step)) << "wall " << t << " faces into the platform";
      EXPECT_TRUE(top.Contains(centre - step)) << "wall " << t << " has no platform behind it";
      for (int k = 0; k < 3; ++k) {
        Vec3 vertexNormal = side.normals[side.indices[3 * t + k]];
        EXPECT_NEAR(vertexNormal.Length(), 1, 1e-5f);
        // Vertex normals may be smoothed across neighbouring walls, so they need not equal the
        // face normal. A dot product above 0.5 keeps them within 60 degrees of it.
        EXPECT_GT(Dot(vertexNormal, n), 0.5f) << "shading normal far from the face";
      }
    }
    const PlatformMesh& bottom = shape.bottom;
    EXPECT_EQ(bottom.TriangleCount(), shape.top.TriangleCount());
    for (size_t i = 0; i < bottom.vertices.size(); ++i) {
      EXPECT_EQ(bottom.vertices[i].z, kPlatformBottomZ);
      EXPECT_EQ(bottom.normals[i], Vec3(0, 0, -1));
    }
    // The stored normals were checked above; this checks the winding, which must also face down.
    for (size_t t = 0; t < bottom.TriangleCount(); ++t)
      EXPECT_LT(test::FaceNormal(bottom.vertices, bottom.indices, t).z, 0);
  }
}

TEST(PlatformSolid, HoleCollidersFillEachHoleWithConvexPrisms) {
  for (const PlatformShape& shape : PlatformShapes()) {
    SCOPED_TRACE(shape.key);
    ASSERT_EQ(shape.holeColliders.size(), shape.holes.size());
    for (size_t h = 0; h < shape.holes.size(); ++h) {
      const HoleCollider& collider = shape.holeColliders[h];
      // The collider reaches at least as low as the solid and higher than its top, so it covers
      // the full depth of the hole.
      EXPECT_LE(collider.bottomZ, kPlatformBottomZ);
      EXPECT_GT(collider.topZ, kPlatformTopZ) << "rays at spinner height must meet the hole";
      ASSERT_FALSE(collider.pieces.empty());
      double area = 0;
      for (const ConvexPiece& piece : collider.pieces) {
        area += PolygonArea(piece.points);
        for (size_t i = 0, n = piece.points.size(); i < n; ++i) {
          // Takes three corners in a row, wrapping round at the end. Each turn must go left:
          // (0,0), (1,0), (1,1) gives a cross product of 1. A right turn or three corners in a
          // line gives zero or less and fails.
          Vec2 a = piece.points[i], b = piece.points[(i + 1) % n], c = piece.points[(i + 2) % n];
          EXPECT_GT(Cross2(b - a, c - b), 0) << "hole " << h << " has a piece that is not convex";
          EXPECT_LE(PolygonEdgeDistance(shape.holes[h], a), 1e-6f) << "piece corner off the hole's edge";
        }
      }
      // The pieces' areas must add up to the hole's, within one part in ten thousand. Pieces that
      // overlap or leave part of the hole open would break the sum.
      EXPECT_NEAR(area, PolygonArea(shape.holes[h]), 1e-4 * PolygonArea(shape.holes[h])) << "hole " << h;
    }
  }
}

TEST(PlatformSolid, TheGamesTiltTurnsTheTopUpAndKeepsItsLayout) {
  // The game scales the platform by (s, s, 2.4), tilts it -90 degrees about X
  // and turns it a quarter per repetition about world up.
  const float s = 12;
  for (int repetition = 0; repetition < 4; ++repetition) {
    // The turn about world up is applied after the tilt, so it spins the platform without leaning
    // it, and local +Z ends up as world up for each of the four turns.
    Quat tilt = Quat::Euler({-90, 90.0f * repetition, 0});
    Vec3 up = tilt * Vec3(0, 0, 1);
    EXPECT_NEAR(up.y, 1, 1e-5f) << "repetition " << repetition;
    EXPECT_NEAR(Vec3(up.x, 0, up.z).Length(), 0, 1e-5f);
  }
  Quat tilt = Quat::Euler({-90, 0, 0});
  // Traces one point through scale and tilt: x becomes 0.25 * 12 = 3, and y becomes 0.1 * 12 =
  // 1.2, which the tilt turns into -1.2 along world Z. The top's height lands on world zero.
  Vec3 world = tilt * Scale(Vec3(0.25f, 0.1f, kPlatformTopZ), Vec3(s, s, 2.4f));
  EXPECT_NEAR(world.x, 3.0f, 1e-5f);
  EXPECT_NEAR(world.y, 0.0f, 1e-5f);
  EXPECT_NEAR(world.z, -1.2f, 1e-5f);
  Vec3 underside = tilt * Scale(Vec3(0, 0, kPlatformBottomZ), Vec3(s, s, 2.4f));
  EXPECT_NEAR(underside.y, -2.4f, 1e-5f) << "the solid hangs below the top";
  // A hazard turned by 90 degrees about local up points its +X along -Z in the world.
  Vec3 facing = tilt * (Quat::AngleAxis(90, {0, 0, 1}) * Vec3(1, 0, 0));
  EXPECT_NEAR(facing.z, -1, 1e-5f);
  // ... which is the same turn about world up.
  Vec3 turnedInWorld = (Quat::AngleAxis(90, {0, 1, 0}) * tilt) * Vec3(1, 0, 0);
  // The tilt carries local +Z onto world +Y, so turning before the tilt about one axis equals
  // turning after it about the other.
  EXPECT_NEAR(Distance(facing, turnedInWorld), 0, 1e-5f);
}

}  // namespace
}  // namespace sf
