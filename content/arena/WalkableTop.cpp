/*
 * Answers inside tests and edge distances for a region bounded by one rim and its holes. The
 * constructor turns both into one list of edges tagged rim or hole, and files the index of each
 * edge in a square grid laid over their bounds. NearestEdge walks that grid outwards from the
 * queried point, and the distance methods differ in the tag they accept and the cap they pass.
 * Clearance takes its sign from Contains, which tests the polygons themselves. Everything is built
 * at construction, so queries change no state.
 */
#include "content/arena/WalkableTop.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sf {

namespace {

/// Cells along the longer side of the grid.
constexpr int kGridCells = 24;

}  // namespace

WalkableTop::WalkableTop(Polygon outline, std::vector<Polygon> holes)
    : outline_(std::move(outline)), holes_(std::move(holes)) {
  auto addEdges = [&](const Polygon& polygon, bool rim) {
    for (size_t i = 0, n = polygon.size(); i < n; ++i)
      edges_.push_back({polygon[i], polygon[(i + 1) % n], rim});
  };
  addEdges(outline_, true);
  for (const Polygon& hole : holes_) addEdges(hole, false);
  // With no edges cells_ stays empty, so NearestEdge has to return before it indexes the grid.
  if (edges_.empty()) return;

  Vec2 low = edges_.front().a, high = low;
  for (const Edge& e : edges_) {
    // Start points alone are enough, as each corner of a closed polygon starts one edge.
    low = {std::min(low.x, e.a.x), std::min(low.y, e.a.y)};
    high = {std::max(high.x, e.a.x), std::max(high.y, e.a.y)};
  }
  // Bounds of 12 by 6 give cells 0.5 wide in 25 columns and 13 rows; the extra one holds points on
  // the far border. The 1e-6 floor avoids a division by zero when all points coincide.
  cellSize_ = std::max({high.x - low.x, high.y - low.y, 1e-6f}) / kGridCells;
  gridOrigin_ = low;
  columns_ = static_cast<int>((high.x - low.x) / cellSize_) + 1;
  rows_ = static_cast<int>((high.y - low.y) / cellSize_) + 1;
  cells_.resize(static_cast<size_t>(columns_) * rows_);
  auto cellOf = [&](float v, float origin, int count) {
    return std::clamp(static_cast<int>(std::floor((v - origin) / cellSize_)), 0, count - 1);
  };
  for (size_t i = 0; i < edges_.size(); ++i) {
    const Edge& e = edges_[i];
    int x0 = cellOf(std::min(e.a.x, e.b.x), low.x, columns_),
        x1 = cellOf(std::max(e.a.x, e.b.x), low.x, columns_);
    int y0 = cellOf(std::min(e.a.y, e.b.y), low.y, rows_), y1 = cellOf(std::max(e.a.y, e.b.y), low.y, rows_);
    // An edge goes into every cell its bounding box touches, a superset of those it crosses, so
    // the ring search cannot pass it by.
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        cells_[static_cast<size_t>(y) * columns_ + x].push_back(static_cast<int>(i));
  }
}

float WalkableTop::NearestEdge(Vec2 p, Edges which, float cap) const {
  float best = cap;
  if (edges_.empty()) return best;
  int cx = static_cast<int>(std::floor((p.x - gridOrigin_.x) / cellSize_));
  int cy = static_cast<int>(std::floor((p.y - gridOrigin_.y) / cellSize_));
  // Rings of cells around p's cell; cells of ring r + 1 are at least r cells away.
  int farthest = std::max({std::abs(cx), std::abs(cx - columns_), std::abs(cy), std::abs(cy - rows_)}) + 1;
  for (int ring = 0; ring <= farthest; ++ring) {
    for (int y = cy - ring; y <= cy + ring; ++y) {
      if (y < 0 || y >= rows_) continue;
      bool edgeRow = y == cy - ring || y == cy + ring;
      // Rows between the ring's top and bottom visit just the two end columns, since the cells
      // between them belong to earlier rings.
      for (int x = cx - ring; x <= cx + ring; x += edgeRow ? 1 : 2 * ring) {
        if (x >= 0 && x < columns_) {
          for (int i : cells_[static_cast<size_t>(y) * columns_ + x]) {
            const Edge& e = edges_[i];
            if ((which == Edges::Rim && !e.rim) || (which == Edges::Holes && e.rim)) continue;
            best = std::min(best, SegmentDistance(p, e.a, e.b));
          }
        }
        if (ring == 0) break;
      }
    }
    if (best <= ring * cellSize_) break;  // also ends the search once the cap is out of reach
  }
  return best;
}

bool WalkableTop::Contains(Vec2 p) const {
  if (!PolygonContains(outline_, p)) return false;
  return std::none_of(holes_.begin(), holes_.end(), [&](const Polygon& h) { return PolygonContains(h, p); });
}

float WalkableTop::Clearance(Vec2 p, float cap) const {
  float distance = NearestEdge(p, Edges::All, cap);
  return Contains(p) ? distance : -distance;
}

float WalkableTop::DistanceToRim(Vec2 p) const {
  return NearestEdge(p, Edges::Rim, std::numeric_limits<float>::max());
}

float WalkableTop::DistanceToHoles(Vec2 p) const {
  return NearestEdge(p, Edges::Holes, std::numeric_limits<float>::max());
}

float WalkableTop::Area() const {
  float area = std::fabs(PolygonArea(outline_));
  // Absolute areas make the winding irrelevant; the sum holds as long as holes lie inside the
  // outline and do not overlap.
  for (const Polygon& hole : holes_) area -= std::fabs(PolygonArea(hole));
  return area;
}

}  // namespace sf
