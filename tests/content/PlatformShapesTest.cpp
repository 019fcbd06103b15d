// The catalogue of arena shapes and the marker points on each.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "content/arena/PlatformShapes.h"
#include "content/arena/WalkableTop.h"

namespace sf {
namespace {

// Marker points carry a height but the top is measured in the plane, so the height is dropped here
// and checked separately against kPlatformTopZ.
Vec2 Flat(Vec3 v) { return {v.x, v.y}; }

// Builds a new WalkableTop on each call, so the loops below keep the result in a local before they
// query many points.
WalkableTop TopOf(const PlatformShape& shape) { return WalkableTop(shape.outline, shape.holes); }

TEST(PlatformShapes, ThirteenShapesWithUniqueNamesAndCacheKeys) {
  const std::vector<PlatformShape>& shapes = PlatformShapes();
  ASSERT_EQ(shapes.size(), 13u);
  // Compares addresses, not contents: a second call must hand back the same vector, or references
  // held by callers would point at different catalogues.
  EXPECT_EQ(&shapes, &PlatformShapes()) << "built once";
  // insert().second is false when the value is already in the set, which is how a repeated key or
  // name shows up.
  std::set<std::string> keys, names;
  for (const PlatformShape& shape : shapes) {
    EXPECT_TRUE(keys.insert(shape.key).second) << shape.key;
    EXPECT_TRUE(names.insert(shape.name).second) << shape.name;
    EXPECT_FALSE(shape.name.empty());
    // Asserted rather than expected because the character loop below would pass an empty key
    // without looking at anything.
    ASSERT_FALSE(shape.key.empty());
    // The key names navmesh cache files: keep it to safe characters.
    for (char c : shape.key)
      EXPECT_TRUE(std::islower(static_cast<unsigned char>(c)) ||
                  std::isdigit(static_cast<unsigned char>(c)) || c == '_')
          << shape.key;
  }
  EXPECT_TRUE(shapes.front().holes.empty() && shapes.front().outline.size() >= 96)
      << "the first mission plays a plain disc";
}

TEST(PlatformShapes, RimsAreRoundAndNoTwoShapesAlike) {
  // A shape's signature is its hole count, its walkable area in thousandths and its number of rim
  // points. Areas of 0.7004 and 0.7006 round to 700 and 701 and so count as different; two shapes
  // clash only when the three values agree.
  std::set<std::tuple<size_t, long, size_t>> signatures;
  for (const PlatformShape& shape : PlatformShapes()) {
    SCOPED_TRACE(shape.key);
    EXPECT_GE(shape.outline.size(), 96u);
    // PolygonArea is signed, so a rim listed clockwise gives a negative area and fails here.
    EXPECT_GT(PolygonArea(shape.outline), 0) << "counter-clockwise";
    for (Vec2 p : shape.outline) {
      EXPECT_LE(p.Length(), kPlatformTopRadius + 1e-5f);
      EXPECT_GE(p.Length(), 0.35f) << "notches and lobes stay gentle";
    }
    WalkableTop top = TopOf(shape);
    EXPECT_GT(top.Area(), 0.6f) << "most of the disc stays drivable";
    EXPECT_TRUE(
        signatures.insert({shape.holes.size(), std::lround(top.Area() * 1000), shape.outline.size()}).second)
        << "same geometry as another shape";
  }
}

TEST(PlatformShapes, HolesSitInsideTheRimApartFromEachOther) {
  for (const PlatformShape& shape : PlatformShapes()) {
    SCOPED_TRACE(shape.key);
    // A top without holes, so that Clearance measures the way to the rim alone. With the holes
    // left in, a corner of a hole would be measured against the very edge it lies on.
    WalkableTop rimOnly(shape.outline, {});
    for (size_t h = 0; h < shape.holes.size(); ++h) {
      const Polygon& hole = shape.holes[h];
      EXPECT_GE(hole.size(), 32u);
      EXPECT_GT(PolygonArea(hole), 0) << "counter-clockwise";
      for (Vec2 p : hole) {
        // A spinner must fit between a hole and the rim, and between holes.
        EXPECT_GE(rimOnly.Clearance(p), 2 * kSpinnerRadius) << "hole " << h << " too close to the rim";
        for (size_t other = 0; other < shape.holes.size(); ++other) {
          if (other == h) continue;
          // Edge distance alone cannot tell inside from outside: a small hole deep within a large
          // one could be far from its edge and still pass the check below. Both checks are needed.
          EXPECT_FALSE(PolygonContains(shape.holes[other], p))
              << "holes " << h << " and " << other << " overlap";
          EXPECT_GE(PolygonEdgeDistance(shape.holes[other], p), 2 * kSpinnerRadius)
              << "holes " << h << " and " << other;
        }
      }
    }
  }
}

TEST(PlatformShapes, SpawnWanderAndHazardPointsStandOnTheTopClearOfEveryEdge) {
  for (const PlatformShape& shape : PlatformShapes()) {
    SCOPED_TRACE(shape.key);
    WalkableTop top = TopOf(shape);
    EXPECT_GE(shape.spawnPoints.size(), 11u);
    EXPECT_GE(shape.wanderPoints.size(), 8u);
    // A copy, so the wander and hazard positions can be appended and the three kinds of point held
    // to the same height and clearance rules. Decorative items are left out because they stand
    // closer to the rim and have their own test.
    std::vector<Vec3> points = shape.spawnPoints;
    points.insert(points.end(), shape.wanderPoints.begin(), shape.wanderPoints.end());
    for (const PlatformPoint& p : shape.hurdlePoints) points.push_back(p.position);
    for (Vec3 p : points) {
      EXPECT_EQ(p.z, kPlatformTopZ);
      EXPECT_TRUE(top.Contains(Flat(p))) << p.x << "," << p.y;
      EXPECT_GE(top.DistanceToRim(Flat(p)), kPointEdgeClearance) << p.x << "," << p.y;
      EXPECT_GE(top.DistanceToHoles(Flat(p)), kPointEdgeClearance) << p.x << "," << p.y;
    }
  }
}

TEST(PlatformShapes, SpawnPointsAreApartAndTheFirstBotsComeFromDifferentSides) {
  for (const PlatformShape& shape : PlatformShapes()) {
    SCOPED_TRACE(shape.key);
    const std::vector<Vec3>& spawns = shape.spawnPoints;
    // The loops below index spawns 1 to 3 directly, so a shorter list has to stop the test here.
    ASSERT_GE(spawns.size(), 4u);
    EXPECT_LE(Flat(spawns[0]).Length(), 0.25f) << "the player starts near the middle";
    // Negative y is the front half. The small allowance lets a start on the middle line land
    // slightly forward of it.
    EXPECT_GT(spawns[0].y, -0.02f)
        << "never in the front half: the platform lies ahead of it and of the camera";
    // The inner loop starts at i + 1, so a pair is measured once and a point is never compared
    // with itself.
    for (size_t i = 0; i < spawns.size(); ++i)
      for (size_t j = i + 1; j < spawns.size(); ++j)
        EXPECT_GE(Distance(spawns[i], spawns[j]), kSpawnSpacing) << i << " " << j;
    // Mission 1 has three bots: they should not arrive in a huddle.
    for (size_t i = 1; i <= 3; ++i)
      for (size_t j = i + 1; j <= 3; ++j) EXPECT_GE(Distance(spawns[i], spawns[j]), 0.25f) << i << " " << j;
  }
}

TEST(PlatformShapes, HazardPointsLeaveRoomAroundThemselves) {
  // A shape may have no hazards, but one that has them needs at least four. The count kept here
  // stops the first case from spreading to more than three shapes.
  size_t withoutHazards = 0;
  for (const PlatformShape& shape : PlatformShapes()) {
    SCOPED_TRACE(shape.key);
    const std::vector<PlatformPoint>& hurdles = shape.hurdlePoints;
    if (hurdles.empty())
      ++withoutHazards;
    else
      EXPECT_GE(hurdles.size(), 4u);
    for (size_t i = 0; i < hurdles.size(); ++i) {
      EXPECT_TRUE(std::isfinite(hurdles[i].rotation));
      // Distances run from centre to centre, so the hazard's footprint and the spinner's own
      // radius are added to keep the two from touching.
      for (Vec3 spawn : shape.spawnPoints)
        EXPECT_GE(Distance(hurdles[i].position, spawn), kHurdleFootprintRadius + kSpinnerRadius)
            << "a spinner would spawn inside a hazard";
      // Taking both footprints off this distance leaves two spinner radii, so a spinner can pass
      // between two neighbouring hazards. With a footprint of 0.05 and a spinner of 0.03, the
      // centres must be 0.16 apart and the gap is 0.06.
      for (size_t j = i + 1; j < hurdles.size(); ++j)
        EXPECT_GE(Distance(hurdles[i].position, hurdles[j].position),
                  2 * (kHurdleFootprintRadius + kSpinnerRadius))
            << i << " " << j;
    }
  }
  EXPECT_LE(withoutHazards, 3u);
}

TEST(PlatformShapes, DecorativeItemsSitJustInsideTheRimOnSeveralShapes) {
  size_t decorated = 0;
  for (const PlatformShape& shape : PlatformShapes()) {
    SCOPED_TRACE(shape.key);
    if (!shape.envItemPoints.empty()) ++decorated;
    WalkableTop top = TopOf(shape);
    for (const PlatformPoint& item : shape.envItemPoints) {
      Vec2 p = Flat(item.position);
      EXPECT_EQ(item.position.z, kPlatformTopZ);
      // Together with the next check this leaves a narrow band: at least 0.02 from an edge, yet no
      // more than 0.06 from the rim.
      EXPECT_GE(top.Clearance(p), 0.02f) << p.x << "," << p.y;
      EXPECT_LE(top.DistanceToRim(p), 0.06f) << "not near the rim: " << p.x << "," << p.y;
      for (Vec3 spawn : shape.spawnPoints) EXPECT_GE((p - Flat(spawn)).Length(), 0.06f);
    }
  }
  EXPECT_GE(decorated, 4u);
}

TEST(PlatformShapes, TheBorderRingRunsJustInsideTheRimAllRound) {
  for (const PlatformShape& shape : PlatformShapes()) {
    SCOPED_TRACE(shape.key);
    // The ring has one radius all the way round, so the part of the rim closest to the centre
    // limits it. If that part is 0.45 away, the radius must lie between 0.42 and 0.45.
    float nearestRim = TopOf(shape).DistanceToRim({0, 0});
    EXPECT_LT(shape.borderRadius, nearestRim);
    EXPECT_GT(shape.borderRadius, nearestRim - 0.03f);
  }
}

}  // namespace
}  // namespace sf
