/*
 * Paints a set of small flag pictures from geometric shapes and hands them out as one shared
 * sprite set. Each painter function fills a raster from back to front, so later shapes cover
 * earlier ones and the order of the fills is part of the design. Flag runs one painter, then trims
 * the corners and adds the border, which lets painters spill over the edges freely. FlagSprites
 * goes through the kPainters table in order on its first call and keeps the result, so a flag's
 * place in the set is its place in the table.
 */
#include "content/sprites/FlagSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "content/sprites/Raster.h"

namespace sf {

namespace {
using S = RasterShape;

// Held as floats so that divisions such as H / 13 keep their fractions; y grows downwards in all
// the coordinates below.
constexpr float W = kFlagWidth, H = kFlagHeight;
constexpr float kCorner = 3.5f;
constexpr Color kBorder{0.08f, 0.08f, 0.12f, 0.55f};

// Splits a 0xRRGGBB number into channels from 0 to 1 with full alpha: 0x74ACDF gives 116, 172 and
// 223 over 255, about 0.45, 0.67 and 0.87.
constexpr Color Rgb(unsigned hex) {
  return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
          static_cast<float>(hex & 0xFF) / 255.0f, 1};
}
const Color kWhite = Rgb(0xFFFFFF);

/// Equal bands from top to bottom.
void Rows(Raster& r, std::initializer_list<Color> colors) {
  float h = H / static_cast<float>(colors.size()), y = 0;
  // Each band runs 0.01 into the next, so float rounding can't leave a see-through seam; the next
  // fill then covers the overlap. The comma moves y on only after the fill has used it.
  for (Color c : colors) r.Fill(S::Rect({0, y}, {W, y + h + 0.01f}), c), y += h;
}

/// Equal bands from left to right.
void Columns(Raster& r, std::initializer_list<Color> colors) {
  float w = W / static_cast<float>(colors.size()), x = 0;
  for (Color c : colors) r.Fill(S::Rect({x, 0}, {x + w + 0.01f, H}), c), x += w;
}

/// A shape drawn in a unit box (-1..1 both ways, y down) placed at `centre` with half sizes `half`.
std::vector<Vec2> Placed(std::initializer_list<Vec2> unit, Vec2 centre, Vec2 half, bool mirrored = false) {
  std::vector<Vec2> out;
  // Mirroring flips x about the centre but keeps the order of the points, which matters to a
  // caller that joins two halves. With half sizes 13 and 15, the point (0.5, -0.4) lands 6.5 right
  // and 6 above the centre, or 6.5 left when mirrored.
  for (Vec2 p : unit) out.push_back({centre.x + (mirrored ? -p.x : p.x) * half.x, centre.y + p.y * half.y});
  return out;
}

/// A shape turned by `degrees` (clockwise on screen) about `centre`.
S Turned(S shape, Vec2 centre, float degrees) {
  float a = degrees * kDegToRad, c = std::cos(a), s = std::sin(a);
  // The new box must hold the shape at any angle. A corner can be at most the square root of 2
  // times the farthest side away, and 1.42 is just above that: a disc of radius 11 gets a reach of
  // 15.62.
  float reach = std::max({std::fabs(shape.min.x - centre.x), std::fabs(shape.max.x - centre.x),
                          std::fabs(shape.min.y - centre.y), std::fabs(shape.max.y - centre.y)}) *
                1.42f;
  return {centre - Vec2{reach, reach}, centre + Vec2{reach, reach},
          [inner = shape.contains, centre, c, s](Vec2 p) {
            // Turns the tested point back by the angle and asks the unturned shape about it. At 90
            // degrees a point straight below the centre is looked up to the right of it, so the
            // right side appears at the bottom, which is clockwise.
            Vec2 d = p - centre;
            return inner(centre + Vec2{d.x * c + d.y * s, -d.x * s + d.y * c});
          }};
}

/// The blue field with the white and red saltires and crosses, inside the box `min`..`max`.
void UnionJack(Raster& r, Vec2 min, Vec2 max) {
  S box = S::Rect(min, max);
  float h = max.y - min.y;
  r.Fill(box, Rgb(0x012169));
  // The diagonal bands have to be cut to the box, or their ends would stick out when the box is
  // only part of the flag. The straight bars further down already end at its edges.
  r.Fill(S::Band(min, max, h * 0.2f).Intersect(box), kWhite);
  r.Fill(S::Band({min.x, max.y}, {max.x, min.y}, h * 0.2f).Intersect(box), kWhite);
  r.Fill(S::Band(min, max, h * 0.08f).Intersect(box), Rgb(0xC8102E));
  r.Fill(S::Band({min.x, max.y}, {max.x, min.y}, h * 0.08f).Intersect(box), Rgb(0xC8102E));
  Vec2 c = (min + max) * 0.5f;
  // White is h / 3 wide and the red on top h / 5, leaving a white edge of h / 15 on each side.
  // Both crosses come after the diagonals so that they cover the middle.
  r.Fill(S::Rect({min.x, c.y - h / 6}, {max.x, c.y + h / 6}), kWhite);
  r.Fill(S::Rect({c.x - h / 6, min.y}, {c.x + h / 6, max.y}), kWhite);
  r.Fill(S::Rect({min.x, c.y - h / 10}, {max.x, c.y + h / 10}), Rgb(0xC8102E));
  r.Fill(S::Rect({c.x - h / 10, min.y}, {c.x + h / 10, max.y}), Rgb(0xC8102E));
}

void US(Raster& r) {
  const float stripe = H / 13;
  for (int i = 0; i < 13; ++i)
    r.Fill(S::Rect({0, stripe * static_cast<float>(i)}, {W, stripe * static_cast<float>(i + 1) + 0.01f}),
           i % 2 == 0 ? Rgb(0xB22234) : kWhite);
  const Vec2 canton{W * 0.4f, stripe * 7};
  r.Fill(S::Rect({0, 0}, canton), Rgb(0x3C3B6E));
  for (int row = 0; row < 9; ++row)
    for (int col = 0; col < (row % 2 == 0 ? 6 : 5); ++col) {
      // Stars sit on a grid of twelfths: even rows use 1, 3, up to 11 and odd rows 2, 4, up to 10,
      // which staggers them. Five rows of 6 and four rows of 5 make 50.
      float x = canton.x * (static_cast<float>(col) * 2 + (row % 2 == 0 ? 1.0f : 2.0f)) / 12;
      float y = canton.y * static_cast<float>(row + 1) / 10;
      r.Fill(S::Star({x, y}, 1.25f, 0.55f), kWhite);
    }
}

void UK(Raster& r) { UnionJack(r, {0, 0}, {W, H}); }

void AE(Raster& r) {
  Rows(r, {Rgb(0x00732F), kWhite, Rgb(0x000000)});
  // Drawn after the rows because it covers the left quarter of all three.
  r.Fill(S::Rect({0, 0}, {W / 4, H}), Rgb(0xEF3340));
}

void CH(Raster& r) {
  r.Fill(S::Rect({0, 0}, {W, H}), Rgb(0xDA291C));
  Vec2 c{W / 2, H / 2};
  r.Fill(S::Rect({c.x - 14, c.y - 4.5f}, {c.x + 14, c.y + 4.5f}), kWhite);
  r.Fill(S::Rect({c.x - 4.5f, c.y - 14}, {c.x + 4.5f, c.y + 14}), kWhite);
}

void ES(Raster& r) {
  r.Fill(S::Rect({0, 0}, {W, H}), Rgb(0xAA151B));
  r.Fill(S::Rect({0, H / 4}, {W, H * 3 / 4}), Rgb(0xF1BF00));
  // The arms, reduced to a crowned shield.
  r.Fill(S::RoundedRect({14, 15}, {24, 29}, 3), Rgb(0xAA151B));
  // Inset by 2.5 on every side, so the red shield beneath shows as an even rim.
  r.Fill(S::RoundedRect({16.5f, 17.5f}, {21.5f, 26.5f}, 1.5f), Rgb(0xF1BF00));
  r.Fill(S::RoundedRect({14.5f, 12}, {23.5f, 15.2f}, 1.2f), Rgb(0xC8A000));
}

void CA(Raster& r) {
  r.Fill(S::Rect({0, 0}, {W, H}), kWhite);
  r.Fill(S::Rect({0, 0}, {W / 4, H}), Rgb(0xD80621));
  r.Fill(S::Rect({W * 3 / 4, 0}, {W, H}), Rgb(0xD80621));
  // Right half of the outline only, from the top tip down to the foot of the stem, in units of the
  // half sizes given below.
  std::initializer_list<Vec2> half{{0.0f, -0.95f}, {0.14f, -0.6f},  {0.32f, -0.7f},  {0.26f, -0.18f},
                                   {0.5f, -0.4f},  {0.55f, -0.27f}, {0.82f, -0.32f}, {0.74f, -0.04f},
                                   {0.9f, 0.04f},  {0.5f, 0.38f},   {0.56f, 0.55f},  {0.06f, 0.5f},
                                   {0.06f, 0.95f}};
  std::vector<Vec2> leaf = Placed(half, {W / 2, H / 2}, {13, 15});
  std::vector<Vec2> mirror = Placed(half, {W / 2, H / 2}, {13, 15}, true);
  // The mirrored half is added backwards, so the outline goes on from the stem's right foot to its
  // left foot and climbs back to the tip. In forward order it would jump from the stem to the tip
  // and cross itself.
  leaf.insert(leaf.end(), mirror.rbegin(), mirror.rend());
  r.Fill(S::Polygon(leaf), Rgb(0xD80621));
}

void BR(Raster& r) {
  r.Fill(S::Rect({0, 0}, {W, H}), Rgb(0x009C3B));
  r.Fill(S::Polygon({{5, H / 2}, {W / 2, 4}, {W - 5, H / 2}, {W / 2, H - 4}}), Rgb(0xFFDF00));
  S globe = S::Disc({W / 2, H / 2}, 10.5f);
  r.Fill(globe, Rgb(0x002776));
  // The centre of the curve lies 6 left of and 24 below the globe's, so the ring between radii
  // 24.5 and 27 crosses near the globe's middle and sinks towards the right. The intersection
  // removes the rest of that large ring.
  Vec2 arc{W / 2 - 6, H / 2 + 24};
  r.Fill(S::Disc(arc, 27).Minus(S::Disc(arc, 24.5f)).Intersect(globe), kWhite);
}

void BE(Raster& r) { Columns(r, {Rgb(0x2D2926), Rgb(0xFDDA24), Rgb(0xEF3340)}); }
void AT(Raster& r) { Rows(r, {Rgb(0xC8102E), kWhite, Rgb(0xC8102E)}); }

void AU(Raster& r) {
  r.Fill(S::Rect({0, 0}, {W, H}), Rgb(0x012169));
  // Fills just the upper left quarter, over the plain field painted first.
  UnionJack(r, {0, 0}, {W / 2, H / 2});
  r.Fill(S::Star({W / 4, H * 0.75f}, 6, 2.8f, 7), kWhite);
  for (Vec2 p : {Vec2{W * 0.75f, H * 0.2f}, Vec2{W * 0.62f, H * 0.47f}, Vec2{W * 0.88f, H * 0.4f},
                 Vec2{W * 0.75f, H * 0.82f}})
    r.Fill(S::Star(p, 2.8f, 1.2f, 7), kWhite);
  r.Fill(S::Star({W * 0.81f, H * 0.58f}, 1.6f, 0.7f), kWhite);
}

void KR(Raster& r) {
  r.Fill(S::Rect({0, 0}, {W, H}), kWhite);
  const Vec2 c{W / 2, H / 2};
  const float R = 11;
  // The red and blue halves swirl into each other; the whole disc leans along the diagonal.
  S red = S::Rect({c.x - R, c.y - R}, {c.x + R, c.y}).Intersect(S::Disc(c, R));
  // Red is the upper half, minus the small right disc, plus the small left one. A point 5.5 left
  // and 2 below the centre is therefore red, while one 5.5 right and 2 above is left blue. Fill
  // this shape only through Turned, which makes a square box round the centre: the box borrowed
  // from red need not reach the part of the left disc below the centre line.
  S upper = S{
      red.min, red.max,
      [whole = S::Disc(c, R).contains, top = red.contains, left = S::Disc({c.x - R / 2, c.y}, R / 2).contains,
       right = S::Disc({c.x + R / 2, c.y}, R / 2).contains](Vec2 p) {
        return whole(p) && ((top(p) && !right(p)) || left(p));
      }};
  // The full disc goes down in blue first, so the second colour needs no shape of its own.
  r.Fill(Turned(S::Disc(c, R), c, 33.7f), Rgb(0x0047A0));
  r.Fill(Turned(upper, c, 33.7f), Rgb(0xCD2E3A));
  // The four trigrams, three bars each, across the diagonals.
  for (float degrees : {-146.3f, -33.7f, 33.7f, 146.3f}) {
    float a = degrees * kDegToRad;
    Vec2 dir{std::cos(a), std::sin(a)};
    Vec2 along{-dir.y, dir.x};
    for (int bar = 0; bar < 3; ++bar) {
      // The bars are centred 15.5, 18.1 and 20.7 from the middle. At 1.6 thick they leave gaps of
      // 1, and the nearest begins at 14.7, clear of the disc of radius 11.
      Vec2 at = c + dir * (15.5f + 2.6f * static_cast<float>(bar));
      r.Fill(S::Band(at - along * 4.5f, at + along * 4.5f, 1.6f), Rgb(0x111111));
    }
  }
}

void AR(Raster& r) {
  Rows(r, {Rgb(0x74ACDF), kWhite, Rgb(0x74ACDF)});
  r.Fill(S::Star({W / 2, H / 2}, 7, 4.2f, 16), Rgb(0xF6B40E));
  // This disc has the star's inner radius, so just the points stand out around it.
  r.Fill(S::Disc({W / 2, H / 2}, 4.2f), Rgb(0xF6B40E));
  r.Fill(S::Disc({W / 2, H / 2}, 3), Rgb(0xE8A00A));
}

void PL(Raster& r) { Rows(r, {kWhite, Rgb(0xDC143C)}); }

void MX(Raster& r) {
  Columns(r, {Rgb(0x006847), kWhite, Rgb(0xCE1126)});
  const Vec2 c{W / 2, H / 2 + 1};
  // The rectangle starts at the centre line and is wider than the ring, so it cuts away the upper
  // half and leaves a bowl shape.
  r.Fill(S::Disc(c, 8).Minus(S::Disc(c, 6.3f)).Intersect(S::Rect({c.x - 9, c.y}, {c.x + 9, c.y + 9})),
         Rgb(0x2E7D32));
  r.Fill(S::Ellipse({c.x, c.y - 1}, {4.5f, 5.5f}), Rgb(0x8C5A2B));
  r.Fill(S::Disc({c.x - 2.5f, c.y - 6}, 2), Rgb(0x8C5A2B));
  r.Fill(S::Ellipse({c.x, c.y + 5}, {5, 1.3f}), Rgb(0x1565C0));
}

void JP(Raster& r) {
  r.Fill(S::Rect({0, 0}, {W, H}), kWhite);
  r.Fill(S::Disc({W / 2, H / 2}, H * 0.3f), Rgb(0xBC002D));
}

void ZA(Raster& r) {
  r.Fill(S::Rect({0, 0}, {W, H / 2}), Rgb(0xE03C31));
  r.Fill(S::Rect({0, H / 2}, {W, H}), Rgb(0x001489));
  const Vec2 fork{25, H / 2};
  // Draws the whole forked band at one width, so calling it at 15 and then at 9 leaves a white
  // edge of 3 on each side of the green.
  auto y = [&](float width, Color color) {
    r.Fill(S::Rect({fork.x, fork.y - width / 2}, {W, fork.y + width / 2}), color);
    // Starting at x = -3 hides the blunt end outside the picture. The matching y keeps the line on
    // its course through the corner, since it falls H / 50 per unit on its way to the fork at (25,
    // H / 2).
    r.Fill(S::Band({-3, -3 * H / 50}, fork, width), color);
    r.Fill(S::Band({-3, H + 3 * H / 50}, fork, width), color);
    // Rounds off the joint where the three arms meet.
    r.Fill(S::Disc(fork, width / 2), color);
  };
  y(15, kWhite);
  y(9, Rgb(0x007749));
  r.Fill(S::Polygon({{0, 5}, {21, H / 2}, {0, H - 5}}), Rgb(0xFFB81C));
  r.Fill(S::Polygon({{0, 9.5f}, {15.5f, H / 2}, {0, H - 9.5f}}), Rgb(0x000000));
}

void AL(Raster& r) {
  r.Fill(S::Rect({0, 0}, {W, H}), Rgb(0xE41E20));
  const Vec2 c{W / 2, H / 2 + 1};
  const Vec2 half{17, 17};
  const Color black = Rgb(0x111111);
  std::initializer_list<Vec2> wing{{-0.08f, -0.3f},  {-0.55f, -0.62f}, {-0.9f, -0.6f},  {-0.72f, -0.44f},
                                   {-0.95f, -0.36f}, {-0.74f, -0.22f}, {-0.92f, -0.1f}, {-0.7f, 0.0f},
                                   {-0.84f, 0.12f},  {-0.55f, 0.18f},  {-0.2f, 0.12f}};
  // The wings are two separate polygons, so the mirrored one needs no reversed order; the body
  // ellipse below covers their inner ends and joins them.
  r.Fill(S::Polygon(Placed(wing, c, half)), black);
  r.Fill(S::Polygon(Placed(wing, c, half, true)), black);
  r.Fill(S::Ellipse(c + Vec2{0, 1}, {4, 7.5f}), black);
  r.Fill(S::Polygon(
             Placed({{-0.16f, 0.35f}, {0.16f, 0.35f}, {0.3f, 0.78f}, {0, 0.64f}, {-0.3f, 0.78f}}, c, half)),
         black);
  // Builds neck, head and beak once per side; multiplying each x offset by side makes the second
  // set a mirror image of the first.
  for (float side : {-1.0f, 1.0f}) {
    Vec2 head = c + Vec2{side * 4.2f, -9.5f};
    r.Fill(S::Band(c + Vec2{side * 1.2f, -3}, head, 2.4f), black);
    r.Fill(S::Disc(head, 2.3f), black);
    r.Fill(S::Polygon({head + Vec2{side * 1.5f, -1.2f}, head + Vec2{side * 4.2f, -0.2f},
                       head + Vec2{side * 1.6f, 1}}),
           black);
  }
}

void IT(Raster& r) { Columns(r, {Rgb(0x009246), kWhite, Rgb(0xCE2B37)}); }

void IN(Raster& r) {
  Rows(r, {Rgb(0xFF9933), kWhite, Rgb(0x138808)});
  const Vec2 c{W / 2, H / 2};
  const Color navy = Rgb(0x000080);
  r.Fill(S::Disc(c, 6.3f).Minus(S::Disc(c, 5.2f)), navy);
  // Each band runs right through the centre, so 12 bands 15 degrees apart give 24 spokes. Their
  // ends at 5.4 reach just into the ring, which starts at 5.2.
  for (int i = 0; i < 12; ++i) {
    float a = 15.0f * static_cast<float>(i) * kDegToRad;
    Vec2 d{std::cos(a) * 5.4f, std::sin(a) * 5.4f};
    r.Fill(S::Band(c - d, c + d, 0.6f), navy);
  }
  r.Fill(S::Disc(c, 1.3f), navy);
}

void FR(Raster& r) { Columns(r, {Rgb(0x0055A4), kWhite, Rgb(0xEF4135)}); }
void RU(Raster& r) { Rows(r, {kWhite, Rgb(0x0039A6), Rgb(0xD52B1E)}); }

void WL(Raster& r) {
  Rows(r, {kWhite, Rgb(0x00B140)});
  const Vec2 c{W / 2 + 1, H / 2 + 1};
  const Vec2 half{21, 15};
  const Color red = Rgb(0xD30731);
  // Places a single unit-box point as Placed does for a list, so that bands and ellipses can share
  // the polygons' coordinates. The parts overlap in one colour, which hides their joints.
  auto at = [&](Vec2 unit) { return Vec2{c.x + unit.x * half.x, c.y + unit.y * half.y}; };
  r.Fill(S::Ellipse(at({0.05f, 0.1f}), {half.x * 0.42f, half.y * 0.2f}), red);
  r.Fill(S::Band(at({-0.3f, 0.02f}), at({-0.6f, -0.38f}), 3.6f), red);
  r.Fill(S::Polygon({at({-0.52f, -0.5f}), at({-0.88f, -0.42f}), at({-0.84f, -0.3f}), at({-0.58f, -0.24f})}),
         red);
  r.Fill(S::Polygon({at({-0.1f, -0.02f}), at({-0.02f, -0.78f}), at({0.18f, -0.48f}), at({0.34f, -0.82f}),
                     at({0.44f, -0.4f}), at({0.62f, -0.6f}), at({0.48f, -0.02f})}),
         red);
  for (float x : {-0.28f, 0.3f}) r.Fill(S::Band(at({x, 0.2f}), at({x - 0.06f, 0.62f}), 2.4f), red);
  r.Fill(S::Band(at({0.42f, 0.12f}), at({0.8f, -0.08f}), 1.8f), red);
  r.Fill(S::Band(at({0.8f, -0.08f}), at({0.74f, -0.36f}), 1.8f), red);
  r.Fill(S::Polygon({at({0.64f, -0.36f}), at({0.74f, -0.6f}), at({0.86f, -0.36f})}), red);
}

void EU(Raster& r) {
  r.Fill(S::Rect({0, 0}, {W, H}), Rgb(0x003399));
  for (int i = 0; i < 12; ++i) {
    float a = 30.0f * static_cast<float>(i) * kDegToRad;
    // Sine for x and minus cosine for y put the first star at the top and go clockwise: i = 3 is
    // at the far right. No angle is passed, so the stars don't turn with the circle.
    r.Fill(S::Star({W / 2 + 14.5f * std::sin(a), H / 2 - 14.5f * std::cos(a)}, 2.4f, 1.0f), Rgb(0xFFCC00));
  }
}

void CN(Raster& r) {
  r.Fill(S::Rect({0, 0}, {W, H}), Rgb(0xEE1C25));
  const Vec2 big{W / 6, H / 4};
  const Color yellow = Rgb(0xFFFF00);
  r.Fill(S::Star(big, 6.8f, 2.7f), yellow);
  for (Vec2 p :
       {Vec2{W / 3, H * 0.1f}, Vec2{W * 0.4f, H * 0.2f}, Vec2{W * 0.4f, H * 0.35f}, Vec2{W / 3, H * 0.45f}}) {
    Vec2 d = big - p;
    // Gives the direction to the big star as a clockwise angle from straight up, so that one point
    // of the small star aims at it. For the second star the big one is to the left and slightly
    // lower, so the angle is a little past -90.
    float towards = std::atan2(d.x, -d.y) * kRadToDeg;
    r.Fill(S::Star(p, 2.3f, 0.9f, 5, towards), yellow);
  }
}

void PH(Raster& r) {
  r.Fill(S::Rect({0, 0}, {W, H / 2}), Rgb(0x0038A8));
  r.Fill(S::Rect({0, H / 2}, {W, H}), Rgb(0xCE1126));
  // The height of an equilateral triangle with side H, half the square root of 3 times H.
  const float apex = H * 0.866f;
  r.Fill(S::Polygon({{0, 0}, {apex, H / 2}, {0, H}}), kWhite);
  const Color gold = Rgb(0xFCD116);
  const Vec2 sun{apex * 0.36f, H / 2};
  r.Fill(S::Star(sun, 7.5f, 3.6f, 8), gold);
  r.Fill(S::Disc(sun, 4), gold);
  for (Vec2 p : {Vec2{4.2f, 5}, Vec2{4.2f, H - 5}, Vec2{apex - 6, H / 2}})
    r.Fill(S::Star(p, 2.2f, 0.9f), gold);
}

using FlagPainter = void (*)(Raster&);
// Entries must follow the order of kFlagCodes, which the compiler can't check. It rejects too many
// painters, but with too few the remaining entries are null and Flag would call them, so add a
// code and its painter together.
constexpr std::array<FlagPainter, kFlagCodes.size()> kPainters{
    US, UK, AE, CH, ES, CA, BR, BE, AT, AU, KR, AR, PL, MX, JP, ZA, AL, IT, IN, FR, RU, WL, EU, CN, PH};

Image Flag(FlagPainter paint) {
  Raster r(kFlagWidth, kFlagHeight);
  paint(r);
  S outline = S::RoundedRect({0, 0}, {W, H}, kCorner);
  // Clipping comes after painting, to trim whatever the painter put in the corners, and before the
  // border, which follows the same outline.
  r.Clip(outline);
  // A ring one unit wide: the inner outline is inset by 1 and its corner radius drops from 3.5 to
  // 2.5, which keeps the width even round the corners.
  r.Fill(outline.Minus(S::RoundedRect({1, 1}, {W - 1, H - 1}, kCorner - 1)), kBorder);
  return r.ToImage();
}
}  // namespace

SpriteSetPtr FlagSprites() {
  // The static makes the painting happen once, on the first call; later calls return the same set.
  static const SpriteSetPtr flags = [] {
    auto set = std::make_shared<SpriteSet>();
    set->name = "flags";
    for (FlagPainter paint : kPainters) set->sprites.push_back(Flag(paint));
    return SpriteSetPtr(std::move(set));
  }();
  return flags;
}

}  // namespace sf
