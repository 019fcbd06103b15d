/*
 * Builds shapes as a bounding box paired with a closure that tests one point. The closures own
 * copies of what they need, so a shape outlives the arguments it was made from. Stars and bands
 * are reduced to corner lists for Polygon, while Minus and Intersect wrap the tests of existing
 * shapes. The box must enclose the shape, since a raster fill looks only at pixels around it.
 */
#include "content/sprites/RasterShape.h"

#include <algorithm>
#include <cmath>

namespace sf {

// The right and bottom edges are excluded, so two rectangles that share an edge never both claim a
// point on it.
RasterShape RasterShape::Rect(Vec2 min, Vec2 max) {
  return {min, max,
          [min, max](Vec2 p) { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }};
}

RasterShape RasterShape::RoundedRect(Vec2 min, Vec2 max, float radius) {
  // Limits the radius to half the shorter side: 30 on a 64 x 44 box becomes 22. A larger one would
  // make the clamp limits below cross.
  float r = std::min({radius, (max.x - min.x) * 0.5f, (max.y - min.y) * 0.5f});
  return {min, max, [min, max, r](Vec2 p) {
            if (p.x < min.x || p.x >= max.x || p.y < min.y || p.y >= max.y) return false;
            // Finds the nearest point of the box shrunk by r. Beside a straight side only one of
            // dx and dy is non-zero; in a corner both are, which gives the arc.
            float cx = std::clamp(p.x, min.x + r, max.x - r), cy = std::clamp(p.y, min.y + r, max.y - r);
            float dx = p.x - cx, dy = p.y - cy;
            return dx * dx + dy * dy <= r * r;
          }};
}

RasterShape RasterShape::Ellipse(Vec2 centre, Vec2 radii) {
  return {centre - radii, centre + radii, [centre, radii](Vec2 p) {
            float dx = (p.x - centre.x) / radii.x, dy = (p.y - centre.y) / radii.y;
            return dx * dx + dy * dy <= 1;
          }};
}

RasterShape RasterShape::Polygon(std::vector<Vec2> points) {
  Vec2 lo = points.empty() ? Vec2{} : points[0], hi = lo;
  for (Vec2 p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo, hi, [points = std::move(points)](Vec2 p) {
            bool inside = false;
            // j trails i by one, starting at the last point to close the outline. With no points
            // it wraps around but is never used, as the loop does not run.
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
              Vec2 a = points[i], b = points[j];
              // Counts the edges crossed to the right of the point; an odd count means inside. The
              // first test skips horizontal edges, so the division never sees a zero height, and
              // counts a shared corner consistently.
              if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
            }
            return inside;
          }};
}

std::vector<Vec2> StarPoints(Vec2 centre, float outer, float inner, int points, float degrees) {
  std::vector<Vec2> out;
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate, so five tips give ten corners 36 degrees apart. Sine for x and
    // minus cosine for y make angle 0 point up, as y runs down.
    float a = (degrees + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * kDegToRad;
    float r = i % 2 == 0 ? outer : inner;
    out.push_back({centre.x + r * std::sin(a), centre.y - r * std::cos(a)});
  }
  return out;
}

RasterShape RasterShape::Star(Vec2 centre, float outer, float inner, int points, float degrees) {
  return Polygon(StarPoints(centre, outer, inner, points, degrees));
}

RasterShape RasterShape::Band(Vec2 a, Vec2 b, float width) {
  Vec2 d = b - a;
  float length = std::sqrt(d.x * d.x + d.y * d.y);
  // Half the width at right angles to the band. When a equals b the four corners coincide and
  // nothing is covered.
  Vec2 side = length > 0 ? Vec2{-d.y, d.x} * (width * 0.5f / length) : Vec2{};
  return Polygon({a + side, b + side, b - side, a - side});
}

RasterShape RasterShape::Minus(RasterShape other) const {
  // Cutting never enlarges a shape, so its own bounds still hold.
  return {min, max,
          [self = contains, cut = std::move(other.contains)](Vec2 p) { return self(p) && !cut(p); }};
}

RasterShape RasterShape::Intersect(RasterShape other) const {
  // For shapes that lie apart, lo can pass hi; no point satisfies both tests then, so nothing is
  // filled.
  Vec2 lo{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
  Vec2 hi{std::min(max.x, other.max.x), std::min(max.y, other.max.y)};
  return {lo, hi, [self = contains, both = std::move(other.contains)](Vec2 p) { return self(p) && both(p); }};
}

}  // namespace sf
