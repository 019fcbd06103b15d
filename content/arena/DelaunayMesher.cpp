#include "content/arena/DelaunayMesher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "content/arena/WalkableTop.h"

namespace sf {

namespace {

struct Point {
  double x = 0, y = 0;
};

double Orient(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

double DistanceSq(Point a, Point b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

/// Positive when `d` lies inside the circle through the counter-clockwise a, b, c.
double InCircle(Point a, Point b, Point c, Point d) {
  double adx = a.x - d.x, ady = a.y - d.y;
  double bdx = b.x - d.x, bdy = b.y - d.y;
  double cdx = c.x - d.x, cdy = c.y - d.y;
  double ad = adx * adx + ady * ady, bd = bdx * bdx + bdy * bdy, cd = cdx * cdx + cdy * cdy;
  return adx * (bdy * cd - bd * cdy) - ady * (bdx * cd - bd * cdx) + ad * (bdx * cdy - bdy * cdx);
}

/// Points closer than this to an edge are inserted on the edge.
constexpr double kOnEdge = 1e-7;

/// Triangle: vertices counter-clockwise; n[i] is the neighbour across the
/// edge opposite v[i], -1 on the outer hull.
struct Triangle {
  std::array<int, 3> v{};
  std::array<int, 3> n{-1, -1, -1};
};

/// Incremental Delaunay triangulation (Lawson flips) inside a large enclosing
/// triangle whose three vertices are points 0, 1 and 2.
class Triangulation {
 public:
  Triangulation(Point center, double extent) {
    double r = extent * 50;
    points_ = {{center.x - r, center.y - r}, {center.x + r, center.y - r}, {center.x, center.y + r}};
    triangles_.push_back({{0, 1, 2}, {-1, -1, -1}});
  }

  static constexpr int kHelperPoints = 3;
  const std::vector<Point>& Points() const { return points_; }
  const std::vector<Triangle>& Triangles() const { return triangles_; }

  /// Distance from `p` to the nearest corner of the triangle holding it.
  double NearestVertexDistance(Point p) {
    int edge = -1, vertex = -1;
    const Triangle& t = triangles_[Locate(p, edge, vertex)];
    double best = std::numeric_limits<double>::max();
    for (int i : t.v) best = std::min(best, DistanceSq(points_[i], p));
    return std::sqrt(best);
  }

  /// Inserts `p` and returns its vertex index (an existing one when `p`
  /// coincides with a vertex).
  int Insert(Point p) {
    int edge = -1, vertex = -1;
    int t = Locate(p, edge, vertex);
    if (vertex >= 0) return vertex;
    int index = static_cast<int>(points_.size());
    points_.push_back(p);
    if (edge >= 0)
      SplitEdge(t, edge, index);
    else
      SplitInside(t, index);
    Legalize();
    return index;
  }

 private:
  double EdgeDistance(const Triangle& t, int i, Point p) const {
    Point a = points_[t.v[(i + 1) % 3]], b = points_[t.v[(i + 2) % 3]];
    return Orient(a, b, p) / std::sqrt(DistanceSq(a, b));
  }

  /// The triangle holding `p`; `edge` is set when `p` lies on one of its
  /// edges, `vertex` when it coincides with one of its vertices.
  int Locate(Point p, int& edge, int& vertex) {
    int t = last_;
    size_t limit = 4 * triangles_.size() + 16;
    bool found = false;
    for (size_t step = 0; step < limit && !found; ++step) {
      found = true;
      for (int k = 0; k < 3; ++k) {
        int i = static_cast<int>((k + step) % 3);
        if (EdgeDistance(triangles_[t], i, p) < -kOnEdge) {
          if (triangles_[t].n[i] < 0) throw std::runtime_error("point outside the triangulation");
          t = triangles_[t].n[i];
          found = false;
          break;
        }
      }
    }
    if (!found) t = LocateByScan(p);
    last_ = t;
    const Triangle& tri = triangles_[t];
    for (int i = 0; i < 3; ++i)
      if (DistanceSq(points_[tri.v[i]], p) <= kOnEdge * kOnEdge) vertex = tri.v[i];
    if (vertex >= 0) return t;
    for (int i = 0; i < 3; ++i)
      if (std::fabs(EdgeDistance(tri, i, p)) <= kOnEdge) edge = i;
    return t;
  }

  int LocateByScan(Point p) const {
    for (size_t t = 0; t < triangles_.size(); ++t) {
      bool inside = true;
      for (int i = 0; i < 3 && inside; ++i) inside = EdgeDistance(triangles_[t], i, p) >= -kOnEdge;
      if (inside) return static_cast<int>(t);
    }
    throw std::runtime_error("point outside the triangulation");
  }

  void Repoint(int triangle, int from, int to) {
    if (triangle < 0) return;
    for (int& n : triangles_[triangle].n)
      if (n == from) n = to;
  }

  int Add(Triangle t) {
    triangles_.push_back(t);
    return static_cast<int>(triangles_.size()) - 1;
  }

  // New triangles always keep the inserted point at index 0, so legalizing
  // looks at the edge opposite index 0.
  void SplitInside(int t, int p) {
    Triangle old = triangles_[t];
    int a = old.v[0], b = old.v[1], c = old.v[2];
    int na = old.n[0], nb = old.n[1], nc = old.n[2];
    int t1 = Add({}), t2 = Add({});
    triangles_[t] = {{p, a, b}, {nc, t1, t2}};
    triangles_[t1] = {{p, b, c}, {na, t2, t}};
    triangles_[t2] = {{p, c, a}, {nb, t, t1}};
    Repoint(na, t, t1);
    Repoint(nb, t, t2);
    pending_.insert(pending_.end(), {t, t1, t2});
  }

  void SplitEdge(int t, int k, int p) {
    Triangle old = triangles_[t];
    int a = old.v[k], b = old.v[(k + 1) % 3], c = old.v[(k + 2) % 3];
    int u = old.n[k], nb = old.n[(k + 1) % 3], nc = old.n[(k + 2) % 3];
    if (u < 0) throw std::runtime_error("point on the outer hull");
    Triangle other = triangles_[u];
    int m = 0;
    while (other.n[m] != t) ++m;
    int d = other.v[m];
    int nuc = other.n[(m + 1) % 3], nub = other.n[(m + 2) % 3];
    int t2 = Add({}), t4 = Add({});
    triangles_[t] = {{p, a, b}, {nc, t4, t2}};
    triangles_[t2] = {{p, c, a}, {nb, t, u}};
    triangles_[u] = {{p, d, c}, {nub, t2, t4}};
    triangles_[t4] = {{p, b, d}, {nuc, u, t}};
    Repoint(nb, t, t2);
    Repoint(nuc, u, t4);
    pending_.insert(pending_.end(), {t, t2, u, t4});
  }

  bool ShouldFlip(int p, int a, int b, int d) const {
    Point pp = points_[p], pa = points_[a], pb = points_[b], pd = points_[d];
    double scale = std::max({DistanceSq(pp, pd), DistanceSq(pa, pd), DistanceSq(pb, pd)});
    if (InCircle(pp, pa, pb, pd) <= 1e-12 * scale * scale) return false;
    // Only a convex quadrilateral can be flipped.
    return Orient(pp, pa, pd) > 0 && Orient(pp, pd, pb) > 0;
  }

  void Legalize() {
    size_t flips = 0;
    while (!pending_.empty()) {
      int t = pending_.back();
      pending_.pop_back();
      Triangle tri = triangles_[t];
      int u = tri.n[0];
      if (u < 0) continue;
      Triangle other = triangles_[u];
      int m = 0;
      while (other.n[m] != t) ++m;
      int p = tri.v[0], a = tri.v[1], b = tri.v[2], d = other.v[m];
      if (!ShouldFlip(p, a, b, d)) continue;
      if (++flips > 100000) throw std::runtime_error("triangulation does not settle");
      int x = tri.n[1], y = tri.n[2];
      int z = other.n[(m + 1) % 3], w = other.n[(m + 2) % 3];
      triangles_[t] = {{p, a, d}, {z, u, y}};
      triangles_[u] = {{p, d, b}, {w, x, t}};
      Repoint(z, u, t);
      Repoint(x, t, u);
      pending_.push_back(t);
      pending_.push_back(u);
    }
  }

  std::vector<Point> points_;
  std::vector<Triangle> triangles_;
  std::vector<int> pending_;
  int last_ = 0;
};

using Ring = std::vector<int>;

struct Bounds {
  double minX = std::numeric_limits<double>::max(), minY = minX, maxX = -minX, maxY = -minX;
  explicit Bounds(const Polygon& polygon) {
    for (Vec2 p : polygon) {
      minX = std::min<double>(minX, p.x), minY = std::min<double>(minY, p.y);
      maxX = std::max<double>(maxX, p.x), maxY = std::max<double>(maxY, p.y);
    }
  }
};

uint64_t EdgeKey(int a, int b) {
  auto lo = static_cast<uint64_t>(std::min(a, b)), hi = static_cast<uint64_t>(std::max(a, b));
  return (hi << 32) | lo;
}

/// The polygon's points with every edge longer than `spacing` split evenly along its line.
std::vector<Point> Densify(const Polygon& polygon, double spacing) {
  std::vector<Point> out;
  for (size_t i = 0, n = polygon.size(); i < n; ++i) {
    Point a{polygon[i].x, polygon[i].y}, b{polygon[(i + 1) % n].x, polygon[(i + 1) % n].y};
    int pieces =
        spacing > 0 ? std::max(1, static_cast<int>(std::ceil(std::sqrt(DistanceSq(a, b)) / spacing))) : 1;
    for (int k = 0; k < pieces; ++k) {
      double t = static_cast<double>(k) / pieces;
      out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
  }
  return out;
}

Ring InsertRing(Triangulation& triangulation, const std::vector<Point>& points) {
  Ring ring;
  for (Point p : points) {
    int index = triangulation.Insert(p);
    if (ring.empty() || (ring.back() != index && ring.front() != index)) ring.push_back(index);
  }
  if (ring.size() < 3) throw std::runtime_error("a boundary polygon has fewer than three distinct points");
  return ring;
}

/// Lattice points well inside the region, in rows that snake back and forth
/// so that each insertion starts next to the previous one.
std::vector<Point> InteriorLattice(const WalkableTop& region, double spacing) {
  Bounds box(region.Outline());
  double rowStep = spacing * std::sqrt(3.0) / 2;
  int rows = static_cast<int>((box.maxY - box.minY) / rowStep) + 1;
  int columns = static_cast<int>((box.maxX - box.minX) / spacing) + 1;
  std::vector<Point> out;
  for (int j = 0; j < rows; ++j) {
    std::vector<Point> row;
    for (int i = 0; i < columns; ++i) {
      // Small fixed offsets keep lattice points off the axes the shapes are symmetric about.
      double x = box.minX + (i + 0.31 + (j % 2 ? 0.5 : 0.0)) * spacing;
      double y = box.minY + (j + 0.43) * rowStep;
      Vec2 p{static_cast<float>(x), static_cast<float>(y)};
      float keepOff = static_cast<float>(0.55 * spacing);
      if (region.Clearance(p, keepOff) >= keepOff) row.push_back({x, y});
    }
    if (j % 2) std::reverse(row.begin(), row.end());
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

std::unordered_set<uint64_t> RingEdges(const std::vector<Ring>& rings) {
  std::unordered_set<uint64_t> edges;
  for (const Ring& ring : rings)
    for (size_t i = 0, n = ring.size(); i < n; ++i) edges.insert(EdgeKey(ring[i], ring[(i + 1) % n]));
  return edges;
}

/// Splits, at its midpoint, every boundary edge for which `split` holds.
template <class Predicate>
bool SplitBoundary(Triangulation& triangulation, std::vector<Ring>& rings, Predicate split) {
  bool any = false;
  for (Ring& ring : rings) {
    Ring next;
    for (size_t i = 0, n = ring.size(); i < n; ++i) {
      int a = ring[i], b = ring[(i + 1) % n];
      next.push_back(a);
      if (!split(a, b)) continue;
      any = true;
      Point pa = triangulation.Points()[a], pb = triangulation.Points()[b];
      int mid = triangulation.Insert({(pa.x + pb.x) / 2, (pa.y + pb.y) / 2});
      if (mid != a && mid != b) next.push_back(mid);
    }
    ring = std::move(next);
  }
  return any;
}

/// Splits boundary edges that are not mesh edges until all are; a Delaunay
/// mesh always gains an edge once its halves are short enough.
void RecoverBoundary(Triangulation& triangulation, std::vector<Ring>& rings) {
  for (int round = 0; round < 40; ++round) {
    std::unordered_set<uint64_t> edges;
    for (const Triangle& t : triangulation.Triangles())
      for (int i = 0; i < 3; ++i) edges.insert(EdgeKey(t.v[i], t.v[(i + 1) % 3]));
    if (!SplitBoundary(triangulation, rings, [&](int a, int b) { return !edges.count(EdgeKey(a, b)); }))
      return;
  }
  throw std::runtime_error("boundary edges could not be recovered; do the holes overlap?");
}

/// Which triangles lie inside the region: starting outside (at the helper
/// triangle), the answer flips across every boundary edge and only there.
std::vector<bool> Classify(const Triangulation& triangulation, const std::vector<Ring>& rings) {
  const std::vector<Triangle>& triangles = triangulation.Triangles();
  std::unordered_set<uint64_t> boundary = RingEdges(rings);
  std::vector<int> state(triangles.size(), -1);  // -1 unknown, 0 outside, 1 inside
  std::vector<int> queue;
  for (size_t t = 0; t < triangles.size(); ++t) {
    if (*std::min_element(triangles[t].v.begin(), triangles[t].v.end()) < Triangulation::kHelperPoints) {
      state[t] = 0;
      queue.push_back(static_cast<int>(t));
    }
  }
  while (!queue.empty()) {
    int t = queue.back();
    queue.pop_back();
    for (int i = 0; i < 3; ++i) {
      int u = triangles[t].n[i];
      if (u < 0 || state[u] >= 0) continue;
      bool crosses = boundary.count(EdgeKey(triangles[t].v[(i + 1) % 3], triangles[t].v[(i + 2) % 3])) > 0;
      state[u] = crosses ? 1 - state[t] : state[t];
      queue.push_back(u);
    }
  }
  std::vector<bool> inside(triangles.size());
  for (size_t t = 0; t < triangles.size(); ++t) inside[t] = state[t] == 1;
  return inside;
}

struct Circle {
  Point center;
  double radius = 0;
};

Circle Circumcircle(Point a, Point b, Point c) {
  double bx = b.x - a.x, by = b.y - a.y, cx = c.x - a.x, cy = c.y - a.y;
  double d = 2 * (bx * cy - by * cx);
  double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
  Point center{a.x + (cy * b2 - by * c2) / d, a.y + (bx * c2 - cx * b2) / d};
  return {center, std::sqrt(DistanceSq(center, a))};
}

/// Triangles with a corner sharper than this are refined.
const double kRefineBelowSine = std::sin(22.0 * 3.141592653589793 / 180.0);
/// Triangles whose shortest edge is below this are left as they are.
constexpr double kRefineShortestEdge = 0.002;

/// Ruppert-style refinement: a sharp triangle gets a new point at its
/// circumcentre, unless that point would crowd a boundary edge, which is
/// then split instead. Stops when no sharp triangle is left (or after a
/// bounded number of rounds, keeping whatever quality was reached).
void Refine(Triangulation& triangulation, std::vector<Ring>& rings, const WalkableTop& region) {
  for (int round = 0; round < 30; ++round) {
    std::vector<bool> inside = Classify(triangulation, rings);
    const std::vector<Point>& points = triangulation.Points();
    std::vector<Circle> wanted;
    for (size_t t = 0; t < inside.size(); ++t) {
      if (!inside[t]) continue;
      const Triangle& tri = triangulation.Triangles()[t];
      Point a = points[tri.v[0]], b = points[tri.v[1]], c = points[tri.v[2]];
      double shortest = std::sqrt(std::min({DistanceSq(a, b), DistanceSq(b, c), DistanceSq(c, a)}));
      Circle circle = Circumcircle(a, b, c);
      // The sharpest corner faces the shortest edge: sin(angle) = shortest / (2 R).
      if (shortest < kRefineShortestEdge || shortest / (2 * circle.radius) >= kRefineBelowSine) continue;
      wanted.push_back(circle);
    }
    if (wanted.empty()) return;

    std::vector<bool> blocked(wanted.size(), false);
    SplitBoundary(triangulation, rings, [&](int a, int b) {
      Point pa = triangulation.Points()[a], pb = triangulation.Points()[b];
      Point mid{(pa.x + pb.x) / 2, (pa.y + pb.y) / 2};
      double halfSq = DistanceSq(pa, pb) / 4;
      bool encroached = false;
      for (size_t k = 0; k < wanted.size(); ++k) {
        if (DistanceSq(wanted[k].center, mid) < halfSq) blocked[k] = encroached = true;
      }
      return encroached;
    });
    for (size_t k = 0; k < wanted.size(); ++k) {
      Point c = wanted[k].center;
      if (blocked[k] || !region.Contains({static_cast<float>(c.x), static_cast<float>(c.y)})) continue;
      // An earlier point of this round may already sit close by: leave it to the next round.
      if (triangulation.NearestVertexDistance(c) < 0.5 * wanted[k].radius) continue;
      triangulation.Insert(c);
    }
    RecoverBoundary(triangulation, rings);
  }
}

bool SegmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  auto side = [](Vec2 p, Vec2 q, Vec2 r) {
    double v = (static_cast<double>(q.x) - p.x) * (static_cast<double>(r.y) - p.y) -
               (static_cast<double>(q.y) - p.y) * (static_cast<double>(r.x) - p.x);
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
  };
  if (std::max(a.x, b.x) < std::min(c.x, d.x) || std::max(c.x, d.x) < std::min(a.x, b.x) ||
      std::max(a.y, b.y) < std::min(c.y, d.y) || std::max(c.y, d.y) < std::min(a.y, b.y))
    return false;
  int s1 = side(a, b, c), s2 = side(a, b, d), s3 = side(c, d, a), s4 = side(c, d, b);
  if (s1 * s2 < 0 && s3 * s4 < 0) return true;
  auto within = [](Vec2 p, Vec2 q, Vec2 r) {  // r on the segment p q, given collinear
    return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
           r.y <= std::max(p.y, q.y);
  };
  return (s1 == 0 && within(a, b, c)) || (s2 == 0 && within(a, b, d)) || (s3 == 0 && within(c, d, a)) ||
         (s4 == 0 && within(c, d, b));
}

/// Refuses anything that is not one rim with separate holes inside it: too
/// few points, no area, edges that cross or touch, holes outside the rim or
/// inside one another.
void Validate(const Polygon& rim, const std::vector<Polygon>& holes) {
  std::vector<const Polygon*> rings{&rim};
  for (const Polygon& h : holes) rings.push_back(&h);
  for (const Polygon* ring : rings)
    if (ring->size() < 3 || std::fabs(PolygonArea(*ring)) <= 0)
      throw std::runtime_error("a boundary polygon has fewer than three points or no area");
  for (size_t r = 0; r < rings.size(); ++r) {
    const Polygon& first = *rings[r];
    for (size_t i = 0; i < first.size(); ++i) {
      Vec2 a = first[i], b = first[(i + 1) % first.size()];
      for (size_t q = r; q < rings.size(); ++q) {
        const Polygon& second = *rings[q];
        for (size_t j = q == r ? i + 1 : 0; j < second.size(); ++j) {
          bool neighbours = q == r && (j == i + 1 || (i == 0 && j + 1 == second.size()));
          if (neighbours) continue;
          if (SegmentsMeet(a, b, second[j], second[(j + 1) % second.size()]))
            throw std::runtime_error("boundary edges cross or touch");
        }
      }
    }
  }
  // With no crossings, one point of each hole tells where the whole hole is.
  for (size_t h = 0; h < holes.size(); ++h) {
    if (!PolygonContains(rim, holes[h].front())) throw std::runtime_error("a hole lies outside the rim");
    for (size_t other = 0; other < holes.size(); ++other)
      if (other != h && PolygonContains(holes[other], holes[h].front()))
        throw std::runtime_error("a hole lies inside another hole");
  }
}

}  // namespace

MeshedRegion DelaunayMesher::Mesh(const Polygon& outline, const std::vector<Polygon>& holes) const {
  Polygon rim = CounterClockwise(outline);
  std::vector<Polygon> cuts;
  for (const Polygon& h : holes) cuts.push_back(CounterClockwise(h));
  Validate(rim, cuts);
  WalkableTop region(rim, cuts);

  Bounds box(rim);
  Triangulation triangulation({(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2},
                              std::max(box.maxX - box.minX, box.maxY - box.minY));

  std::vector<Ring> rings;
  rings.push_back(InsertRing(triangulation, Densify(rim, spacing_)));
  for (const Polygon& h : cuts) rings.push_back(InsertRing(triangulation, Densify(h, spacing_)));
  if (spacing_ > 0)
    for (Point p : InteriorLattice(region, spacing_)) triangulation.Insert(p);
  RecoverBoundary(triangulation, rings);
  if (spacing_ > 0) Refine(triangulation, rings, region);

  std::vector<bool> inside = Classify(triangulation, rings);
  const std::vector<Point>& points = triangulation.Points();
  std::vector<int> remap(points.size(), -1);
  MeshedRegion out;
  auto vertex = [&](int i) {
    if (remap[i] < 0) {
      remap[i] = static_cast<int>(out.vertices.size());
      out.vertices.push_back({static_cast<float>(points[i].x), static_cast<float>(points[i].y)});
    }
    return static_cast<uint32_t>(remap[i]);
  };
  // Boundary vertices first, in ring order: handy when reading the data.
  auto ringPolygon = [&](const Ring& ring) {
    Polygon polygon;
    for (int i : ring) polygon.push_back(out.vertices[vertex(i)]);
    return polygon;
  };
  out.outline = ringPolygon(rings[0]);
  for (size_t i = 1; i < rings.size(); ++i) out.holes.push_back(ringPolygon(rings[i]));

  for (size_t t = 0; t < inside.size(); ++t)
    if (inside[t])
      for (int i : triangulation.Triangles()[t].v) out.indices.push_back(vertex(i));
  return out;
}

}  // namespace sf
