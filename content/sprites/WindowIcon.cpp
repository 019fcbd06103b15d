/*
 * Paints the icon in fixed pixel coordinates on a single Raster, from the background disc to the
 * highlights, so each fill relies on those before it. The coordinates assume a picture of 64 x 64
 * and do not scale with kWindowIconSize. Each call draws the icon anew and returns its own image.
 */
#include "content/sprites/WindowIcon.h"

#include "content/sprites/Raster.h"

namespace sf {

Image WindowIcon() {
  using S = RasterShape;
  Raster r(kWindowIconSize, kWindowIconSize);
  const Vec2 c{32, 32};
  // Radius 31 around (32, 32) leaves a margin of one pixel for the smoothed edge.
  r.Fill(S::Disc(c, 31),
         LinearGradient({32, 1}, Color{0.33f, 0.72f, 1.0f, 1}, {32, 63}, Color{0.1f, 0.4f, 0.9f, 1}));
  r.Fill(S::Disc(c, 31).Minus(S::Disc(c, 29)), Color{1, 1, 1, 0.35f});
  // Whirl marks on both sides of the top.
  S whirl = S::Ellipse({32, 33}, {25, 11}).Minus(S::Ellipse({32, 32}, {23, 9}));
  // Only the ends of the ring are kept, x 4 to 17 here and 47 to 60 below, mirrored about the
  // centre line at 32.
  r.Fill(whirl.Intersect(S::Rect({4, 20}, {17, 46})), Color{1, 1, 1, 0.8f});
  r.Fill(whirl.Intersect(S::Rect({47, 20}, {60, 46})), Color{1, 1, 1, 0.8f});
  // Its shadow, the point, the body, a white band and the knob.
  r.Fill(S::Ellipse({32, 55}, {9, 2.2f}), Color{0, 0.05f, 0.2f, 0.35f});
  r.Fill(S::Polygon({{13, 31}, {51, 31}, {33.5f, 52}, {30.5f, 52}}),
         LinearGradient({13, 31}, Color{1.0f, 0.33f, 0.42f, 1}, {51, 52}, Color{0.78f, 0.1f, 0.26f, 1}));
  // Starts at y 50, two pixels above the body's lower end, so no gap shows between them.
  r.Fill(S::Polygon({{29.5f, 50}, {34.5f, 50}, {32.6f, 55}, {31.4f, 55}}), Color{0.98f, 0.86f, 0.3f, 1});
  // Covers the body's flat upper edge at y 31 and gives it a round top.
  r.Fill(S::Ellipse({32, 30}, {19.5f, 8}),
         LinearGradient({32, 22}, Color{1.0f, 0.5f, 0.56f, 1}, {32, 38}, Color{0.95f, 0.25f, 0.36f, 1}));
  r.Fill(S::Ellipse({32, 30}, {13, 5.2f}).Minus(S::Ellipse({32, 30}, {10.5f, 4})), Color{1, 1, 1, 0.95f});
  r.Fill(S::RoundedRect({29, 15}, {35, 29}, 2.5f), Color{1.0f, 0.84f, 0.25f, 1});
  r.Fill(S::Ellipse({32, 15.5f}, {3, 1.3f}), Color{1.0f, 0.95f, 0.7f, 1});
  r.Fill(S::Ellipse({24, 27}, {5, 2}), Color{1, 1, 1, 0.45f});
  return r.ToImage();
}

}  // namespace sf
