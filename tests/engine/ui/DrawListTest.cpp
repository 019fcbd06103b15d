// The flat draw list the renderer overlays: fills cut as asked, 9-slices
// expanded, CanvasGroup alpha applied, text scaled with the canvas, and
// batches that follow draw order and change only with the texture.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/text/FontAtlas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiText.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/CaseName.h"

namespace sf::test {
namespace {

// Builds small canvases, turns them into a draw list and checks the vertices, indices and batches
// that come out. A test sets up images or text, calls Build, and reads the result from the one
// list the fixture owns, so each rebuild replaces what the last one gave. Areas are checked by
// summing triangles, and placement by the first and third vertex of a quad, its bottom-left and
// top-right corners. Coordinates grow to the right and upwards, while the v of a texture grows
// downwards.
std::shared_ptr<const Image> Picture(int w, int h) { return std::make_shared<const Image>(w, h); }

/// Screen area covered by the triangles of the list.
float CoveredArea(const UiDrawList& list) {
  float area = 0;
  const auto& v = list.Vertices();
  const auto& idx = list.Indices();
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    Vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
    // Half the cross product of two edges; for (0,0), (4,0), (0,2) that is 8 / 2 = 4. The absolute
    // value makes winding irrelevant. Overlapping triangles count twice, so an overlap shows up as
    // too much area.
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

class DrawListTest : public UiFixture {
 protected:
  DrawListTest() : canvas(MakeCanvas()) {}
  // Rebuilds the shared `list` and returns it. Checks may go on reading `list` directly, but
  // anything taken from an earlier build should be used before the next call.
  const UiDrawList& Build() {
    list.Build(world);
    return list;
  }
  Canvas& canvas;
  UiDrawList list;
};

// `coveredFraction` is a share of the rect's own area, so one tolerance suits all the sizes.
struct RadialCase {
  const char* name;
  float amount;
  Vec2 size;
  float coveredFraction;
};
void PrintTo(const RadialCase& c, std::ostream* os) {
  *os << "fill " << c.amount << " of " << c.size.x << "x" << c.size.y;
}

class RadialFill : public DrawListTest, public ::testing::WithParamInterface<RadialCase> {};

TEST_P(RadialFill, CoversItsShareOfTheRectWhateverItsShape) {
  const RadialCase& c = GetParam();
  UiImage& pie = MakeImage(canvas.GetNode(), "Timer", {500, 500}, c.size);
  pie.fillMethod = UiFillMethod::Radial360;
  pie.fillAmount = c.amount;
  EXPECT_NEAR(CoveredArea(Build()) / (c.size.x * c.size.y), c.coveredFraction, 1e-4f);
}

// The eighth of a wide rect is the telling case. Of 300 by 100 it is 3750, the triangle from the
// centre to the top middle and the corner: 150 * 50 / 2. A plain 45 degree cut would cover 50 * 50
// / 2 = 1250, about 0.042 of the rect. Quarters and halves cannot show this, as symmetry makes
// both ways agree.
INSTANTIATE_TEST_SUITE_P(Amounts, RadialFill,
                         ::testing::Values(RadialCase{"QuarterOfSquare", 0.25f, {200, 200}, 0.25f},
                                           RadialCase{"QuarterOfWide", 0.25f, {300, 100}, 0.25f},
                                           RadialCase{"EighthOfWide", 0.125f, {300, 100}, 0.125f},
                                           RadialCase{"HalfOfWide", 0.5f, {300, 100}, 0.5f},
                                           RadialCase{"ThreeQuartersOfTall", 0.75f, {120, 400}, 0.75f},
                                           RadialCase{"NoneOfSquare", 0.0f, {200, 200}, 0.0f},
                                           RadialCase{"AllOfSquare", 1.0f, {200, 200}, 1.0f}),
                         CaseName());

TEST_F(DrawListTest, ARadialFillStartsAtTheTopAndTurnsTheWayItIsTold) {
  UiImage& pie = MakeImage(canvas.GetNode(), "Timer", {500, 500}, {200, 200});
  pie.fillMethod = UiFillMethod::Radial360;
  pie.fillAmount = 0.25f;
  for (bool clockwise : {true, false}) {
    pie.fillClockwise = clockwise;
    for (const UiVertex& v : Build().Vertices()) {
      // The slack is for vertices on the centre lines, which belong to both directions and may be
      // off by rounding.
      EXPECT_GE(v.position.y, 500 - 1e-3f) << "the upper half";
      if (clockwise)
        EXPECT_GE(v.position.x, 500 - 1e-3f) << "top right";
      else
        EXPECT_LE(v.position.x, 500 + 1e-3f) << "top left";
    }
  }
}

TEST_F(DrawListTest, ABarFillShowsTheMatchingPartOfThePicture) {
  UiImage& bar = MakeImage(canvas.GetNode(), "Progress", {500, 500}, {200, 40});
  bar.sprite = Picture(8, 8);
  bar.fillMethod = UiFillMethod::Horizontal;
  bar.fillOrigin = UiFillOrigin::Right;
  // The bar spans 400 to 600, so its right quarter is 550 to 600. The picture is cut to the same
  // quarter, u from 0.75 to 1, and not squeezed into it.
  bar.fillAmount = 0.25f;
  const auto& v = Build().Vertices();
  ASSERT_EQ(v.size(), 4u);
  EXPECT_TRUE(Near(v[0].position, {550, 480})) << "bottom-left of the filled part";
  EXPECT_TRUE(Near(v[2].position, {600, 520}));
  EXPECT_TRUE(Near(v[0].uv, {0.75f, 1})) << "v = 1 is the picture's bottom row";
  EXPECT_TRUE(Near(v[2].uv, {1, 0}));
  // The fill now starts at the left edge, x = 400, and the origin that does not fit is no error.
  bar.fillOrigin = UiFillOrigin::Top;  // does not suit a horizontal bar: from the left
  EXPECT_TRUE(Near(Build().Vertices()[0].position, {400, 480}));
}

TEST_F(DrawListTest, CanvasGroupAlphasAndTintsMultiply) {
  canvas.GetNode().AddBehaviour<CanvasGroup>().alpha = 0.5f;
  UiImage& panel = MakeImage(canvas.GetNode(), "Panel", {500, 500}, {200, 200});
  panel.GetNode().AddBehaviour<CanvasGroup>().alpha = 0.5f;
  UiImage& icon = MakeImage(panel.GetNode(), "Icon", {100, 100}, {50, 50});
  icon.color = {1, 0.5f, 0, 0.8f};
  icon.tint = {0.5f, 0.5f, 0.5f, 1};
  // Parents come before children, so vertices 0 to 3 are the panel and 4 to 7 the icon. The icon's
  // alpha is 0.5 * 0.5 * 0.8 = 0.2 and its green 0.5 * 0.5 = 0.25.
  const auto& v = Build().Vertices();
  ASSERT_EQ(v.size(), 8u);
  EXPECT_NEAR(v[0].color.a, 0.25f, 1e-6f) << "the panel: both groups";
  EXPECT_NEAR(v[4].color.a, 0.2f, 1e-6f) << "the icon: both groups and its own alpha";
  EXPECT_NEAR(v[4].color.g, 0.25f, 1e-6f) << "colour times tint";

  // The icon sits under the panel, so both drop out and no invisible triangles are left.
  panel.GetNode().GetBehaviour<CanvasGroup>()->alpha = 0;
  EXPECT_EQ(Build().TriangleCount(), 0u) << "a faded-out branch adds nothing";
}

// `quads` is the number of pieces expected; each is two triangles.
struct SliceCase {
  const char* what;
  UiBorder border;
  bool fillCenter;
  bool hasSprite;
  size_t quads;
};
void PrintTo(const SliceCase& c, std::ostream* os) { *os << c.what; }

class NineSlice : public DrawListTest, public ::testing::WithParamInterface<SliceCase> {};

TEST_P(NineSlice, ExpandsIntoItsPieces) {
  const SliceCase& c = GetParam();
  UiImage& panel = MakeImage(canvas.GetNode(), "Panel", {500, 500}, {300, 200});
  if (c.hasSprite) panel.sprite = Picture(32, 32);
  panel.border = c.border;
  panel.fillCenter = c.fillCenter;
  EXPECT_EQ(Build().TriangleCount(), c.quads * 2) << c.what;
  // Without the middle, the area is 60000 - 284 * 184 = 7744. The 16 is two borders of 8, so a new
  // case without a middle has to use 8 on all sides or this sum no longer fits.
  EXPECT_NEAR(CoveredArea(list), c.fillCenter ? 300 * 200 : 300 * 200 - (300 - 16) * (200 - 16), 1e-2f);
}

// Three columns by three rows give 9 pieces, and 8 without the middle. Borders of zero leave out
// their row, which gives 3 by 1. Without a sprite there is nothing to slice, so the rect stays one
// quad.
INSTANTIATE_TEST_SUITE_P(Borders, NineSlice,
                         ::testing::Values(SliceCase{"all four sides", {8, 8, 8, 8}, true, true, 9},
                                           SliceCase{"a frame with no middle", {8, 8, 8, 8}, false, true, 8},
                                           SliceCase{"left and right only", {8, 0, 8, 0}, true, true, 3},
                                           SliceCase{"no sprite to slice", {8, 8, 8, 8}, true, false, 1}),
                         CaseWhat());

TEST_F(DrawListTest, ACornerKeepsItsSizeUntilTheRectIsTooSmall) {
  UiImage& panel = MakeImage(canvas.GetNode(), "Panel", {500, 500}, {300, 200});
  panel.sprite = Picture(32, 32);
  panel.border = {8, 8, 8, 8};
  // The scale changes the size on screen but not the part of the picture used: 8 of 32 pixels is
  // still 0.25 in u, and 1 - 0.25 = 0.75 in v.
  panel.borderScale = 2;
  const auto& v = Build().Vertices();
  EXPECT_TRUE(Near(v[2].position - v[0].position, {16, 16}))
      << "the bottom-left corner, 8 px at 2 units each";
  EXPECT_TRUE(Near(v[2].uv, {0.25f, 0.75f}));
  // Two borders of 16 need 32 but the width is 20, so each gets 10. The height of 100 has room for
  // both, so it keeps 16.
  panel.GetNode().GetBehaviour<RectTransform>()->sizeDelta = {20, 100};
  const auto& small = Build().Vertices();
  EXPECT_TRUE(Near(small[2].position - small[0].position, {10, 16})) << "shrunk evenly across";
}

TEST_F(DrawListTest, ASpriteFitsWithoutStretchingAndAMissingOneDrawsWhite) {
  UiImage& flag = MakeImage(canvas.GetNode(), "Flag", {500, 500}, {200, 200});
  flag.sprite = Picture(100, 50);
  // A 100 by 50 picture in a 200 by 200 rect grows by 2 to 200 by 100 and is centred, from 450 to
  // 550 in height.
  flag.preserveAspect = true;
  EXPECT_TRUE(Near(Build().Vertices()[0].position, {400, 450}));
  EXPECT_TRUE(Near(list.Vertices()[2].position, {600, 550}));

  auto set = std::make_shared<SpriteSet>();
  set->name = "flags";
  set->sprites.emplace_back(4, 4);
  // The set holds one sprite, so index 3 does not exist. The image is still drawn, with the white
  // texture.
  flag.SetSprite(set, 3);
  LogCapture log;
  Build();
  Build();
  EXPECT_EQ(list.Batches()[0].material.texture.kind, UiTextureKind::White);
  EXPECT_EQ(log.Lines().size(), 1u) << "warned once, not every frame";
  EXPECT_TRUE(log.Contains("flags"));
}

TEST_F(DrawListTest, BatchesFollowDrawOrderAndChangeOnlyWithTheMaterial) {
  auto coin = Picture(16, 16);
  MakeImage(canvas.GetNode(), "A", {100, 100}, {50, 50});
  MakeImage(canvas.GetNode(), "B", {200, 100}, {50, 50});
  EXPECT_EQ(Build().Batches().size(), 1u) << "two white images in a row";
  MakeImage(canvas.GetNode(), "Coin1", {300, 100}, {50, 50}).sprite = coin;
  MakeImage(canvas.GetNode(), "Coin2", {400, 100}, {50, 50}).sprite = coin;
  MakeImage(canvas.GetNode(), "C", {500, 100}, {50, 50});
  // Five quads in the order white, white, coin, coin, white. The last white one cannot join the
  // first batch without being drawn too early. At six indices a quad, it starts at 4 * 6 = 24.
  const auto& batches = Build().Batches();
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_EQ(batches[0].material.texture.kind, UiTextureKind::White);
  EXPECT_EQ(batches[1].material.texture.image, coin);
  EXPECT_EQ(batches[1].indexCount, 12u) << "both coins";
  EXPECT_EQ(batches[2].firstIndex, 24u);

  // Made last but drawn first, because its order of -1 puts it below the other canvas. Its
  // backdrop is centred at {540, 960}, so its bottom-left corner is at the origin.
  Canvas& under = MakeCanvas("Under", -1);
  MakeImage(under.GetNode(), "Backdrop", {540, 960}, {1080, 1920}).sprite = Picture(4, 4);
  ASSERT_EQ(Build().Batches().size(), 4u);
  EXPECT_EQ(list.Batches()[0].material.texture.kind, UiTextureKind::Sprite) << "the lower canvas comes first";
  EXPECT_TRUE(Near(list.Vertices()[0].position, {0, 0}));
}

TEST_F(DrawListTest, ARotatedImageIsDrawnRotated) {
  UiImage& needle = MakeImage(canvas.GetNode(), "Needle", {500, 500}, {200, 20});
  // A quarter turn counter-clockwise takes an offset (x, y) to (-y, x). The bottom-left corner at
  // (-100, -10) from the centre goes to (10, -100), which is {510, 400}.
  needle.GetNode().GetBehaviour<RectTransform>()->SetRotation(90);
  const auto& v = Build().Vertices();
  EXPECT_TRUE(Near(v[0].position, {510, 400})) << "the bottom-left corner turned a quarter";
  EXPECT_TRUE(Near(v[2].position, {490, 600}));
}

class TextDrawList : public DrawListTest {
 protected:
  TextDrawList() {
    auto set = std::make_shared<SpriteSet>();
    set->name = "ui";
    // Indices 0 to 2 exist; a test asks for 7 to get a missing one.
    set->sprites = {Image(8, 8), Image(8, 8), Image(8, 8)};
    sprites = set;
    text =
        &MakeRect(canvas.GetNode(), "Coins", {0, 0}, {540, 960}, {600, 200}).GetNode().AddBehaviour<UiText>();
    text->fontSize = 60;
    text->sprites = sprites;
  }
  /// The tallest glyph quad of the list, in pixels.
  float TallestGlyph() {
    float tallest = 0;
    for (const UiBatch& b : Build().Batches()) {
      // Inline sprites are quads too but not distance fields; counting them would mix their height
      // into that of the glyphs.
      if (!b.material.sdf) continue;
      for (uint32_t i = b.firstIndex; i < b.firstIndex + b.indexCount; i += 6) {
        const auto& v = list.Vertices();
        // Each quad takes six indices, and its first two must name a bottom corner and then a top
        // one for this difference to be the height.
        tallest = std::max(tallest, v[list.Indices()[i + 1]].position.y - v[list.Indices()[i]].position.y);
      }
    }
    return tallest;
  }
  SpriteSetPtr sprites;
  UiText* text = nullptr;
};

TEST_F(TextDrawList, GlyphsAndInlineSpritesGoToTheirOwnTextures) {
  text->text = "<sprite=0> 12,500";
  const auto& batches = Build().Batches();
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0].material.texture.kind, UiTextureKind::Sprite);
  // Compares addresses, not pixels: the batch has to point at the image inside the set, not at a
  // copy.
  EXPECT_EQ(batches[0].material.texture.image.get(), &sprites->sprites[0]);
  EXPECT_FALSE(batches[0].material.sdf);
  EXPECT_EQ(batches[1].material.texture.kind, UiTextureKind::FontAtlas);
  EXPECT_TRUE(batches[1].material.sdf);
  EXPECT_EQ(batches[1].indexCount, 6u * 6) << "six glyphs; the space has no quad";
  for (const UiVertex& v : list.Vertices()) {
    // The rect is 600 wide around x = 540, which gives the bounds 240 and 840.
    EXPECT_GT(v.position.x, 240);
    EXPECT_LT(v.position.x, 840) << "centred in its rect";
  }
  text->text = "<sprite=7> missing";
  EXPECT_EQ(Build().Batches().size(), 1u) << "a sprite the set lacks shows nothing";
}

TEST_F(TextDrawList, ScalesWithTheCanvasAndFadesWithItsColour) {
  text->text = "Hello";
  float full = TallestGlyph();
  EXPECT_GT(full, 0);
  // Half the screen size in both directions halves the canvas scale. The glyphs follow because
  // TallestGlyph builds the list anew.
  input.SetScreenSize(540, 960);
  EXPECT_NEAR(TallestGlyph(), full / 2, 0.01f);

  text->text = "<color=#FF0000>Red</color>";
  // The tag replaces the colour but not the alpha, which still comes from the text as a whole.
  text->color.a = 0.5f;
  for (const UiVertex& v : Build().Vertices()) {
    EXPECT_EQ(v.color.r, 1.0f);
    EXPECT_NEAR(v.color.a, 0.5f, 1e-6f) << "a colour tag does not escape a fade";
  }
}

TEST_F(TextDrawList, AnOutlineWidensTheDistanceField) {
  text->text = "Win";
  EXPECT_FALSE(Build().Batches()[0].material.HasOutline());
  text->outlineWidth = 3;
  text->outlineColor = {0, 0, 0, 1};
  // `m` belongs to the current list, so its checks come before the rebuild further down.
  const UiMaterial& m = Build().Batches()[0].material;
  ASSERT_TRUE(m.HasOutline());
  const FontAtlas& font = text->Font();
  // A width of 3 at font size 60 is 0.05 em, turned here into pixels of the atlas. Times the
  // distance per pixel and divided by 255, it becomes the amount by which the edge is lowered; a
  // lower edge lets the outline reach further out.
  float pixels = 3.0f / 60.0f * font.SdfPixelsPerEm();
  EXPECT_NEAR(m.outlineEdge, font.SdfEdge() - pixels * font.SdfPixelDistScale() / 255, 1e-5f);
  // A width this large would push the edge below zero, so it has to be held at the bottom of the
  // range.
  text->outlineWidth = 1000;
  EXPECT_GE(Build().Batches()[0].material.outlineEdge, 0.0f) << "no wider than the field holds";
}

}  // namespace
}  // namespace sf::test
