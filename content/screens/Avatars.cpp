/*
 * Paints each badge into a raster as a stack of shapes, later fills covering earlier ones, and
 * keeps the finished images in one shared set. AvatarImage derives every choice from the avatar's
 * number, then has Pattern decorate the ground and Face, which calls Hair, paint over it.
 * Coordinates are pixels with y growing downwards, so a negative offset from the head means higher
 * up.
 */
#include "content/screens/Avatars.h"

#include <array>
#include <memory>

#include "content/sprites/Raster.h"

namespace sf {

namespace {
using S = RasterShape;

constexpr float kSize = kAvatarSize;
constexpr Vec2 kCentre{kSize / 2, kSize / 2};
constexpr float kBadge = kSize / 2 - 2;  // radius of the disc

// Indexed by the avatar number itself, so it needs an entry for every avatar; the skin and hair
// tables below are indexed modulo 4.
constexpr std::array<Color, kAvatarCount> kGrounds{{
    {0.30f, 0.69f, 1.00f, 1},
    {1.00f, 0.55f, 0.36f, 1},
    {0.55f, 0.85f, 0.35f, 1},
    {0.72f, 0.50f, 1.00f, 1},
    {1.00f, 0.80f, 0.25f, 1},
    {0.20f, 0.80f, 0.72f, 1},
    {1.00f, 0.45f, 0.62f, 1},
    {0.42f, 0.52f, 0.95f, 1},
    {0.95f, 0.62f, 0.20f, 1},
    {0.36f, 0.78f, 0.50f, 1},
    {0.90f, 0.40f, 0.40f, 1},
    {0.55f, 0.70f, 0.85f, 1},
}};
constexpr std::array<Color, 4> kSkins{{
    {1.00f, 0.86f, 0.72f, 1},
    {0.93f, 0.74f, 0.56f, 1},
    {0.76f, 0.55f, 0.38f, 1},
    {0.52f, 0.36f, 0.25f, 1},
}};
constexpr std::array<Color, 4> kHairs{{
    {0.25f, 0.16f, 0.10f, 1},
    {0.95f, 0.78f, 0.35f, 1},
    {0.10f, 0.10f, 0.12f, 1},
    {0.80f, 0.35f, 0.18f, 1},
}};
constexpr Color kInk{0.16f, 0.12f, 0.16f, 1};
constexpr Color kSparkle{1, 1, 1, 1};
constexpr Color kCheek{1.0f, 0.45f, 0.5f, 0.35f};

Color Lighter(Color c, float amount) { return Lerp(c, Color{1, 1, 1, c.a}, amount); }

/// The badge's pattern: 0 stripes, 1 dots, 2 rings.
void Pattern(Raster& r, int kind, Color ground) {
  Color mark = Lighter(ground, 0.3f);
  mark.a = 0.8f;
  S disc = S::Disc(kCentre, kBadge);
  switch (kind) {
    case 0:
      // Seven slanted bands, their middles from x = -2 to 130 in steps of 22, so the stripes reach
      // both edges of the disc. Each leans 60 pixels from top to bottom, and the intersection cuts
      // off what falls outside.
      for (int i = -3; i <= 3; ++i) {
        float x = kCentre.x + static_cast<float>(i) * 22;
        r.Fill(S::Band({x - 30, 0}, {x + 30, kSize}, 7).Intersect(disc), mark);
      }
      break;
    case 1:
      for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
          // Odd rows shift by 10.5, half the 21 pixel spacing, so the dots interleave.
          Vec2 at{12 + static_cast<float>(x) * 21 + (y % 2 == 0 ? 0.0f : 10.5f),
                  12 + static_cast<float>(y) * 21};
          r.Fill(S::Disc(at, 4.5f).Intersect(disc), mark);
        }
      break;
    default:
      // With kBadge at 62 this draws rings of radius 56 and 42 and stops at 28. A ring of radius
      // 30 or less would be hidden: the head, radius 36 and 6 lower, covers that whole area.
      for (float radius = kBadge - 6; radius > 30; radius -= 14)
        r.Fill(S::Disc(kCentre, radius).Minus(S::Disc(kCentre, radius - 5)), mark);
      break;
  }
}

/// Hair behind or over the head: 0 short cap, 1 a bun, 2 spikes, 3 none (a shine on the head).
void Hair(Raster& r, int style, Vec2 head, float radius, Color hair) {
  switch (style) {
    // The cap is a disc 2 pixels larger than the head, cut off 6 above the head's centre, so it
    // overhangs the skull slightly and leaves the eyes free.
    case 0:
      r.Fill(S::Disc(head, radius + 2)
                 .Intersect(S::Rect(head - Vec2{radius + 3, radius + 3}, head + Vec2{radius + 3, -6})),
             hair);
      break;
    case 1:
      r.Fill(S::Disc(head - Vec2{0, radius + 4}, 11), hair);
      r.Fill(S::Disc(head, radius + 2)
                 .Intersect(S::Rect(head - Vec2{radius + 3, radius + 3}, head + Vec2{radius + 3, -10})),
             hair);
      break;
    case 2: {
      // The outline starts and ends beside the head, 6 above its centre. Between them seven points
      // step by a third of the radius, 12 pixels, alternating between 12 and 2 above the crown.
      std::vector<Vec2> spikes{{head.x - radius - 1, head.y - 6}};
      for (int i = 0; i <= 6; ++i) {
        float x = head.x - radius + static_cast<float>(i) * radius / 3;
        spikes.push_back({x, head.y - radius - (i % 2 == 0 ? 12.0f : 2.0f)});
      }
      spikes.push_back({head.x + radius + 1, head.y - 6});
      r.Fill(S::Polygon(spikes), hair);
      break;
    }
    default:
      r.Fill(S::Ellipse(head + Vec2{-radius * 0.4f, -radius * 0.6f}, {radius * 0.25f, radius * 0.12f}),
             Color{1, 1, 1, 0.4f});
      break;
  }
}

/// A smiling face: shoulders, head, hair, eyes with a sparkle, cheeks and a smile.
void Face(Raster& r, Color skin, Color hair, Color shirt, int style) {
  const Vec2 head = kCentre + Vec2{0, 6};
  const float radius = 36;
  r.Fill(S::Ellipse(head + Vec2{0, radius + 16}, {radius + 6, 18}), shirt);  // shoulders
  r.Fill(S::Disc(head, radius), skin);
  Hair(r, style, head, radius, hair);
  for (float side : {-1.0f, 1.0f}) {
    Vec2 eye = head + Vec2{side * 13, -2};
    r.Fill(S::Ellipse(eye, {5, 6.5f}), kInk);
    // The offset is not multiplied by side, so both eyes catch the light at their upper left
    // instead of mirroring each other.
    r.Fill(S::Disc(eye + Vec2{-1.5f, -2.5f}, 1.8f), kSparkle);
    r.Fill(S::Ellipse(head + Vec2{side * 22, 10}, {6, 4}), kCheek);
  }
  // The smile: the lower rim of a disc left when a larger one a little higher is taken away.
  r.Fill(S::Disc(head + Vec2{0, 6}, 15).Minus(S::Disc(head + Vec2{0, 1}, 16)), kInk);
}

// Needs n in [0, kAvatarCount), as the lookup in kGrounds is not checked. Avatar 7, for example,
// gets pattern 1, skin 2, hair colour 1 and hair style 2.
Image AvatarImage(int n) {
  Raster r(kAvatarSize, kAvatarSize);
  Color ground = kGrounds[static_cast<size_t>(n)];
  r.Fill(S::Disc(kCentre, kBadge),
         LinearGradient({kCentre.x, 0}, Lighter(ground, 0.15f), {kCentre.x, kSize}, ground));
  Pattern(r, n % 3, ground);
  Color shirt = Lerp(ground, Color::Black(), 0.35f);
  Face(r, kSkins[static_cast<size_t>((n * 3 + 1) % 4)], kHairs[static_cast<size_t>((n * 5 + 2) % 4)], shirt,
       (n / 3) % 4);
  // The shoulders reach down to y = 140, past the disc's lower edge at 126, so the clip must
  // follow Face. The rim comes last and covers the cut edge.
  r.Clip(S::Disc(kCentre, kBadge));
  r.Fill(S::Disc(kCentre, kBadge).Minus(S::Disc(kCentre, kBadge - 4)), Color{1, 1, 1, 0.9f});  // a white rim
  return r.ToImage();
}
}  // namespace

SpriteSetPtr AvatarSprites() {
  static const SpriteSetPtr avatars = [] {
    auto set = std::make_shared<SpriteSet>();
    set->name = "avatars";
    for (int n = 0; n < kAvatarCount; ++n) set->sprites.push_back(AvatarImage(n));
    return SpriteSetPtr(std::move(set));
  }();
  return avatars;
}

}  // namespace sf
