// Cutting hole outlines into convex pieces for prism colliders.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "content/arena/ConvexPieces.h"
#include "content/arena/ShapePrimitives.h"

namespace sf {
namespace {

struct PieceCase {
  const char* name;
  Polygon polygon;
  // Both bounds are inclusive. Equal bounds fix the exact number of pieces; the slot has a wide
  // range because only its validity matters.
  size_t minPieces, maxPieces;
};

/// Names the case in test output instead of dumping its bytes.
void PrintTo(const PieceCase& c, std::ostream* out) { *out << c.name; }

// The square has a point in the middle of each side, which must not split it. The L turns inwards
// at one corner, (0.4, 0.4), so two pieces are enough.
std::vector<PieceCase> Cases() {
  return {
      {"circle", CirclePolygon({0.1f, 0.2f}, 0.07f, 40), 1, 1},
      {"square with points along its sides",
       {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0.5f}, {1, 1}, {0.5f, 1}, {0, 1}, {0, 0.5f}},
       1,
       1},
      {"L shape", {{0, 0}, {1, 0}, {1, 0.4f}, {0.4f, 0.4f}, {0.4f, 1}, {0, 1}}, 2, 2},
      {"curved slot", SlotPolygon(ArcLine({0, 0}, 0.2f, 20, 120, 18), 0.035f), 2, 40},
  };
}

class ConvexPieceCases : public ::testing::TestWithParam<PieceCase> {};

TEST_P(ConvexPieceCases, PiecesAreConvexAndFillThePolygonExactly) {
  const PieceCase& c = GetParam();
  std::vector<Polygon> pieces = ConvexPieces(c.polygon);
  EXPECT_GE(pieces.size(), c.minPieces);
  EXPECT_LE(pieces.size(), c.maxPieces);
  double area = 0;
  for (const Polygon& piece : pieces) {
    ASSERT_GE(piece.size(), 3u);
    area += PolygonArea(piece);
    for (size_t i = 0, n = piece.size(); i < n; ++i) {
      Vec2 a = piece[i], b = piece[(i + 1) % n], d = piece[(i + 2) % n];
      // Corners run counter-clockwise, so a left turn gives a positive cross product. A point in
      // the middle of a straight side gives zero and fails.
      EXPECT_GT(Cross2(b - a, d - b), 0) << "a piece turns right or has a straight corner";
      // Compared exactly: pieces may only reuse the outline's own points.
      EXPECT_NE(std::find(c.polygon.begin(), c.polygon.end(), a), c.polygon.end())
          << "piece corner not on the polygon";
    }
  }
  // The tolerance is relative to the outline's area, since the shapes differ greatly in size.
  EXPECT_NEAR(area, PolygonArea(c.polygon), 1e-5 * PolygonArea(c.polygon));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ConvexPieceCases, ::testing::ValuesIn(Cases()), [](const auto& testCase) {
  std::string name = testCase.param.name;
  // Spaces are not allowed in GoogleTest names.
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
});

TEST(ConvexPieces, AConvexPolygonComesBackWhole) {
  Polygon circle = CirclePolygon({0, 0}, 0.1f, 36);
  std::vector<Polygon> pieces = ConvexPieces(circle);
  ASSERT_EQ(pieces.size(), 1u);
  // No corner may be dropped either, as all 36 are real corners.
  EXPECT_EQ(pieces[0].size(), circle.size());
}

}  // namespace
}  // namespace sf
