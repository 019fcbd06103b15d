/*
 * Paints the interface pictures from layered shapes and hands them out as one shared set. Each
 * image function fills its own transparent Raster from back to front, so the order of the fills
 * decides what hides what. The coin helpers take a position and size and derive or receive their
 * proportions, while the screen is laid out in fixed pixels. UiSprites runs the image functions on
 * its first call and returns the same set from then on.
 */
#include "content/sprites/UiSprites.h"

#include <memory>

#include "content/sprites/Raster.h"

namespace sf {

namespace {
using S = RasterShape;

constexpr float kSize = kUiSpriteSize;
constexpr Color kGoldLight{1.0f, 0.88f, 0.4f, 1};
constexpr Color kGold{0.98f, 0.74f, 0.16f, 1};
constexpr Color kGoldDeep{0.88f, 0.56f, 0.08f, 1};
constexpr Color kGoldEdge{0.7f, 0.42f, 0.06f, 1};
constexpr Color kShine{1, 1, 1, 0.5f};

/// A coin seen from the front, `radius` round, with its edge showing below it.
void Coin(Raster& r, Vec2 c, float radius) {
  // The same disc moved down by 12% of the radius; the next fill hides all but a crescent at the
  // bottom, which reads as thickness.
  r.Fill(S::Disc(c + Vec2{0, radius * 0.12f}, radius), kGoldEdge);
  r.Fill(S::Disc(c, radius), LinearGradient(c - Vec2{0, radius}, kGold, c + Vec2{0, radius}, kGoldDeep));
  float face = radius * 0.8f;
  r.Fill(S::Disc(c, face), LinearGradient(c - Vec2{0, face}, kGoldLight, c + Vec2{0, face}, kGold));
  // Subtracting a smaller disc leaves a ring from 0.72 to 0.8 of the radius, the groove around the
  // face.
  r.Fill(S::Disc(c, face).Minus(S::Disc(c, face * 0.9f)),
         Color{kGoldDeep.r, kGoldDeep.g, kGoldDeep.b, 0.75f});
  // A darker star slightly lower goes first, so the bright star drawn over it leaves only a thin
  // shadow.
  r.Fill(S::Star(c + Vec2{0, radius * 0.05f}, radius * 0.42f, radius * 0.18f),
         Color{kGoldEdge.r, kGoldEdge.g, kGoldEdge.b, 0.55f});
  r.Fill(S::Star(c, radius * 0.42f, radius * 0.18f), Color{1.0f, 0.92f, 0.55f, 1});
  // A shine along the upper left of the rim.
  r.Fill(S::Disc(c, radius * 0.95f).Minus(S::Disc(c + Vec2{radius * 0.09f, radius * 0.09f}, radius * 0.95f)),
         kShine);
  r.Fill(S::Ellipse(c + Vec2{-radius * 0.38f, -radius * 0.45f}, {radius * 0.16f, radius * 0.08f}), kShine);
}

/// A coin lying flat, seen from a little above: its rim and its face.
void FlatCoin(Raster& r, Vec2 top, float rx, float ry, float thickness) {
  // Bottom ellipse, side wall, then top face: the face must come last to cover the straight upper
  // edge of the wall.
  r.Fill(S::Ellipse(top + Vec2{0, thickness}, {rx, ry}), kGoldEdge);
  r.Fill(S::Rect(top - Vec2{rx, 0}, top + Vec2{rx, thickness}),
         LinearGradient(top - Vec2{rx, 0}, kGoldDeep, top + Vec2{rx, 0}, kGoldEdge));
  r.Fill(S::Ellipse(top, {rx, ry}), LinearGradient(top - Vec2{0, ry}, kGoldLight, top + Vec2{0, ry}, kGold));
  r.Fill(S::Ellipse(top, {rx * 0.72f, ry * 0.7f}).Minus(S::Ellipse(top, {rx * 0.62f, ry * 0.6f})),
         Color{kGoldDeep.r, kGoldDeep.g, kGoldDeep.b, 0.7f});
}

Image CoinImage() {
  Raster r(kUiSpriteSize, kUiSpriteSize);
  // Raised by 2 pixels to make room for the edge below: with radius 43.2 the coin spans y 2.8 to
  // 89.2 and its edge reaches about 94.4 of 96.
  Coin(r, {kSize / 2, kSize / 2 - 2}, kSize * 0.45f);
  return r.ToImage();
}

Image CoinStackImage() {
  Raster r(kUiSpriteSize, kUiSpriteSize);
  // Each stack is drawn from the bottom coin up, so that a higher coin covers the one beneath. The
  // tops here lie at y 72, 62 and 52.
  for (int i = 0; i < 3; ++i) FlatCoin(r, {64, 72 - 10.0f * static_cast<float>(i)}, 22, 8, 7);
  // The taller stack comes second and so stands in front where the two overlap. Odd coins shift by
  // 1.5 pixels to make the pile look uneven.
  for (int i = 0; i < 5; ++i)
    FlatCoin(r, {38 + (i % 2 == 0 ? 0.0f : 1.5f), 80 - 10.0f * static_cast<float>(i)}, 26, 9.5f, 7.5f);
  // Lies on the topmost coin of the left stack, whose face is centred at (38, 40); it has to
  // follow that position if the stack changes.
  r.Fill(S::Ellipse({28, 37}, {7, 2.5f}), kShine);
  return r.ToImage();
}

Image VideoImage() {
  Raster r(kUiSpriteSize, kUiSpriteSize);
  // A stand, the bezel, then the screen with its soft glow.
  r.Fill(S::RoundedRect({40, 74}, {56, 84}, 2), Color{0.16f, 0.12f, 0.36f, 1});
  r.Fill(S::RoundedRect({28, 82}, {68, 88}, 3), Color{0.16f, 0.12f, 0.36f, 1});
  // Painted after the stand, so it hides the top of the post; the screen below is inset by 5
  // pixels on each side, which leaves this white as the frame.
  r.Fill(S::RoundedRect({6, 14}, {90, 78}, 14), Color{1, 1, 1, 1});
  S screen = S::RoundedRect({11, 19}, {85, 73}, 10);
  r.Fill(screen,
         LinearGradient({48, 19}, Color{0.45f, 0.32f, 0.98f, 1}, {48, 73}, Color{0.22f, 0.12f, 0.66f, 1}));
  // Intersecting with the screen keeps the glow off the white frame at the rounded corner.
  r.Fill(S::Ellipse({34, 30}, {22, 10}).Intersect(screen), Color{1, 1, 1, 0.14f});
  // The triangle's shadow, the same outline moved by 1 pixel right and 2 down.
  r.Fill(S::Polygon({{40, 31}, {64, 46}, {40, 61}}), Color{0, 0, 0, 0.2f});
  r.Fill(S::Polygon({{39, 29}, {63, 44}, {39, 59}}), Color{1, 1, 1, 1});
  return r.ToImage();
}
}  // namespace

SpriteSetPtr UiSprites() {
  static const SpriteSetPtr sprites = [] {
    auto set = std::make_shared<SpriteSet>();
    set->name = "ui";
    // The order is the sprite number: it must match kCoinSprite, kCoinStackSprite and
    // kVideoSprite.
    set->sprites = {CoinImage(), CoinStackImage(), VideoImage()};
    return SpriteSetPtr(std::move(set));
  }();
  return sprites;
}

}  // namespace sf
