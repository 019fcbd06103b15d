// The game's pictures made by code: the 2D raster they are painted with, the
// flag set of the bot labels, the interface sprites and the window icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "content/sprites/FlagSprites.h"
#include "content/sprites/Raster.h"
#include "content/sprites/UiSprites.h"
#include "content/sprites/WindowIcon.h"

namespace sf {
namespace {

// Checks pictures painted in code by reading their finished RGBA bytes back, with no stored
// reference images. PixelAt turns one pixel's four bytes into a 0 to 1 Color, and AlphaSum reduces
// a picture to its covered area; the tests mix both with direct byte reads. The raster tests paint
// small shapes whose result can be worked out by hand, while the flag, interface and icon tests
// sample chosen pixels of ready-made pictures. Sizes and counts are asserted before the sampling
// that depends on them.
Color PixelAt(const Image& image, int x, int y) {
  const uint8_t* p = image.At(x, y);
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// The sum is an area in pixels: two pixels at alpha 255 and one at 51 give 2.2.
double AlphaSum(const Image& image) {
  double sum = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) sum += image.At(x, y)[3] / 255.0;
  return sum;
}

// --- the raster ---------------------------------------------------------------------

TEST(Raster, FillsAShapeWithSoftEdgesAndItsTrueArea) {
  // The disc reaches from 7.5 to 32.5 on both axes, so it fits whole; a smaller canvas would cut
  // it and spoil the area check.
  Raster r(40, 40);
  r.Fill(RasterShape::Disc({20, 20}, 12.5f), Color{1, 0, 0, 1});
  Image image = r.ToImage();
  // Exact equality works because the bytes 0 and 255 map to exactly 0 and 1.
  EXPECT_EQ(PixelAt(image, 20, 20), Color(1, 0, 0, 1));
  EXPECT_EQ(image.At(1, 1)[3], 0) << "outside stays transparent";
  // The true area is about 490.9 pixels, so the sum may be off by about 4.9.
  EXPECT_NEAR(AlphaSum(image), kPi * 12.5 * 12.5, 0.01 * kPi * 12.5 * 12.5)
      << "coverage adds up to the disc's area";
  int partial = 0;
  for (int x = 0; x < 40; ++x) partial += image.At(x, 20)[3] > 0 && image.At(x, 20)[3] < 255 ? 1 : 0;
  EXPECT_EQ(partial, 2) << "one blended pixel at each edge of the row: anti-aliased, not stepped";
}

TEST(Raster, BlendsOverWhatIsThereAndClipsToAShape) {
  Raster r(10, 10);
  r.Fill(RasterShape::Rect({0, 0}, {10, 10}), Color{0, 0, 1, 1});
  // Half-transparent red over opaque blue gives 0.5 red and 0.5 blue, while alpha is 0.5 + 1 * 0.5
  // = 1.
  r.Fill(RasterShape::Rect({0, 0}, {10, 5}), Color{1, 0, 0, 0.5f});
  Image blended = r.ToImage();
  Color top = PixelAt(blended, 5, 2), bottom = PixelAt(blended, 5, 7);
  // 0.5 falls between two byte values (127 / 255 is 0.498), hence a tolerance here and none for
  // the alpha.
  EXPECT_NEAR(top.r, 0.5f, 0.01f);
  EXPECT_NEAR(top.b, 0.5f, 0.01f);
  EXPECT_EQ(top.a, 1.0f);
  EXPECT_EQ(bottom, Color(0, 0, 1, 1));
  // The clip works on what is already painted: pixels from x = 5 rightwards lose their alpha and
  // the rest keep theirs.
  r.Clip(RasterShape::Rect({0, 0}, {5, 10}));
  Image clipped = r.ToImage();
  EXPECT_EQ(clipped.At(7, 7)[3], 0);
  EXPECT_EQ(clipped.At(2, 7)[3], 255);
}

TEST(Raster, ShapesCombineAndPolygonsFillEitherWinding) {
  Raster r(20, 20);
  RasterShape ring = RasterShape::Disc({10, 10}, 8).Minus(RasterShape::Disc({10, 10}, 4));
  r.Fill(ring, Color{0, 1, 0, 1});
  r.Fill(RasterShape::Polygon({{0, 0}, {0, 3}, {3, 3}, {3, 0}}), Color{1, 1, 1, 1});  // clockwise on screen
  Image image = r.ToImage();
  EXPECT_EQ(image.At(10, 10)[3], 0) << "the hole of the ring";
  // This point lies about 7 above the centre, between the inner radius 4 and the outer radius 8.
  EXPECT_EQ(image.At(10, 3)[1], 255);
  EXPECT_EQ(image.At(1, 1)[3], 255);
}

// --- flags ----------------------------------------------------------------------------

TEST(Flags, AreTwentyFiveDistinctPicturesOfTheLabelSize) {
  SpriteSetPtr flags = FlagSprites();
  ASSERT_NE(flags, nullptr);
  // Fatal, because the loops below use one index for both the sprites and the codes.
  ASSERT_EQ(flags->sprites.size(), kFlagCodes.size());
  EXPECT_EQ(flags, FlagSprites()) << "built once and shared";
  for (size_t i = 0; i < flags->sprites.size(); ++i) {
    const Image& flag = flags->sprites[i];
    SCOPED_TRACE(std::string(kFlagCodes[i]));
    // The size checks are fatal too: the fixed sample points and the byte-by-byte pair comparison
    // below rely on equal sizes.
    ASSERT_EQ(flag.width, kFlagWidth);
    ASSERT_EQ(flag.height, kFlagHeight);
    EXPECT_EQ(flag.At(kFlagWidth / 2, kFlagHeight / 2)[3], 255) << "opaque inside";
    EXPECT_LT(flag.At(0, 0)[3], 128) << "soft rounded corners";
    // A dark soft border: the edge pixel is darker than the pixel just inside it.
    Color edge = PixelAt(flag, kFlagWidth / 2, 0), inside = PixelAt(flag, kFlagWidth / 2, 2);
    // The 0.01 lets a flag pass whose own colour there is already black, where both sums are 0.
    EXPECT_LT(edge.r + edge.g + edge.b, inside.r + inside.g + inside.b + 0.01f);
    bool varied = false;
    // Stays two pixels away from the rim, so the dark border alone cannot count as variety. Only
    // the three colour bytes are compared with the centre pixel.
    for (int y = 2; y < kFlagHeight - 2 && !varied; ++y)
      for (int x = 2; x < kFlagWidth - 2; ++x)
        if (std::memcmp(flag.At(x, y), flag.At(kFlagWidth / 2, kFlagHeight / 2), 3) != 0) varied = true;
    EXPECT_TRUE(varied) << "not a single colour";
  }
  // Starting b at a + 1 compares each pair once and never a flag with itself.
  for (size_t a = 0; a < flags->sprites.size(); ++a)
    for (size_t b = a + 1; b < flags->sprites.size(); ++b) {
      double difference = 0;
      const auto &pa = flags->sprites[a].rgba, &pb = flags->sprites[b].rgba;
      for (size_t k = 0; k < pa.size(); ++k) difference += std::abs(pa[k] - pb[k]) / 255.0;
      // The difference is summed over the four channels and averaged per pixel. White against pure
      // red differs by 2 (green and blue), so two flags pass once about 7.5% of their pixels
      // differ that much.
      EXPECT_GT(difference / (kFlagWidth * kFlagHeight), 0.15)
          << kFlagCodes[a] << " looks like " << kFlagCodes[b];
    }
}

TEST(Flags, FollowTheOrderOfTheFlagCodes) {
  const auto& flags = FlagSprites()->sprites;
  // Looks a flag up by its code's position, so a picture out of step with the code list shows up
  // as wrong colours below.
  auto at = [&](std::string_view code) {
    size_t i =
        static_cast<size_t>(std::find(kFlagCodes.begin(), kFlagCodes.end(), code) - kFlagCodes.begin());
    return flags.at(i);
  };
  // Pins three positions: a code inserted before JP would move it to index 15 and fail here.
  EXPECT_EQ(kFlagCodes.front(), "US");
  EXPECT_EQ(kFlagCodes[14], "JP");
  EXPECT_EQ(kFlagCodes.back(), "PH");
  // Japan: a red disc on white.
  Color centre = PixelAt(at("JP"), kFlagWidth / 2, kFlagHeight / 2), field = PixelAt(at("JP"), 8, 8);
  EXPECT_GT(centre.r, 0.6f);
  EXPECT_LT(centre.g, 0.2f);
  EXPECT_LT(centre.b, 0.3f);
  // Pure white sums to 3, so 2.9 leaves almost no room for a tint.
  EXPECT_GT(field.r + field.g + field.b, 2.9f);
  // Poland: white over red; Italy: green, white, red from the left.
  EXPECT_GT(PixelAt(at("PL"), 32, 8).g, 0.9f);
  EXPECT_LT(PixelAt(at("PL"), 32, 36).g, 0.2f);
  EXPECT_GT(PixelAt(at("IT"), 8, 22).g, PixelAt(at("IT"), 8, 22).r);
  EXPECT_GT(PixelAt(at("IT"), 56, 22).r, PixelAt(at("IT"), 56, 22).g);
}

// --- interface sprites and the icon ----------------------------------------------------

TEST(UiSprites, AreACoinACoinStackAndTheVideoSign) {
  SpriteSetPtr ui = UiSprites();
  // Fatal, since the sprites are picked by index further down.
  ASSERT_EQ(ui->sprites.size(), 3u);
  for (const Image& sprite : ui->sprites) {
    EXPECT_EQ(sprite.width, kUiSpriteSize);
    EXPECT_EQ(sprite.height, kUiSpriteSize);
    EXPECT_EQ(sprite.At(0, 0)[3], 0) << "on a transparent ground";
  }
  Color coin = PixelAt(ui->sprites[kCoinSprite], kUiSpriteSize / 2, kUiSpriteSize / 2);
  EXPECT_GT(coin.r, 0.85f) << "gold";
  EXPECT_GT(coin.g, 0.55f);
  EXPECT_LT(coin.b, 0.65f);
  EXPECT_GT(coin.r, coin.b + 0.3f);
  // The stack must cover at least a fifth of its square.
  EXPECT_GT(AlphaSum(ui->sprites[kCoinStackSprite]), 0.2 * kUiSpriteSize * kUiSpriteSize);
  // The play triangle in the middle of the screen is white, the screen round it is not.
  Color play = PixelAt(ui->sprites[kVideoSprite], 46, 44),
        screen = PixelAt(ui->sprites[kVideoSprite], 20, 60);
  EXPECT_GT(play.r + play.g + play.b, 2.9f);
  // Blue is left out of the sum, so a strongly blue screen still passes.
  EXPECT_LT(screen.r + screen.g, 1.2f);
}

TEST(WindowIcon, IsARoundOpaqueBadgeOnATransparentSquare) {
  Image icon = WindowIcon();
  ASSERT_EQ(icon.width, kWindowIconSize);
  ASSERT_EQ(icon.height, kWindowIconSize);
  EXPECT_EQ(icon.At(0, 0)[3], 0);
  EXPECT_EQ(icon.At(kWindowIconSize / 2, 6)[3], 255);
  // This point and the one below are plain pixel coordinates, not fractions of kWindowIconSize; a
  // new icon size means choosing them again.
  Color disc = PixelAt(icon, 8, 32);
  EXPECT_GT(disc.b, disc.r) << "a blue disc";
  Color top = PixelAt(icon, 32, 40);
  EXPECT_GT(top.r, top.b) << "with a red top on it";
}

}  // namespace
}  // namespace sf
