/*
 * Builds the kill feed's node tree and wires it to the game behaviours that run it. BuildKillFeed
 * creates the feed, the area its rows go under and the row template; BuildRow later runs for each
 * row and hands its parts to KillFeedRow and KillFeedRowView. A fresh row is invisible, with its
 * colours at zero alpha and the gold outline switched off, until those behaviours change it. The
 * two strip sprites are drawn once and shared by all rows.
 */
#include "content/prefabs/KillFeedPrefab.h"

#include <memory>

#include "content/screens/ScreenWidgets.h"
#include "content/sprites/Raster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/combat/KillFeed.h"
#include "game/combat/KillFeedRow.h"
#include "game/combat/KillFeedRowView.h"

namespace sf {

namespace {
constexpr Vec2 kRowSize{860, 84};
constexpr float kAreaTop = 220;      // the feed area's line, below the top of the canvas
constexpr int kOwnCanvasOrder = -1;  // below the screens, so popups always cover the feed
constexpr int kSpriteSize = 48;
constexpr float kCorner = 18;      // sprite pixels
constexpr float kStrokeWidth = 5;  // sprite pixels
// The border has to cover the 18 pixel corner, or the curve would stretch with the row. Two
// borders of 22 leave a 4 pixel middle of the 48 pixel sprite to stretch.
constexpr UiBorder kBorder{22, 22, 22, 22};
constexpr Color kStrokeGold{1.0f, 0.8f, 0.2f, 0};  // alpha animated by the row
constexpr float kMessageSize = 40;

/// A rounded strip (filled) or its outline, white, for 9-slicing.
std::shared_ptr<const Image> RowSprite(bool outline) {
  using S = RasterShape;
  Raster r(kSpriteSize, kSpriteSize);
  S box = S::RoundedRect({0, 0}, {kSpriteSize, kSpriteSize}, kCorner);
  if (outline) {
    // The hole's corner radius is reduced by the stroke width, 18 - 5 = 13, so both arcs share a
    // centre and the outline stays equally thick round the corners.
    box = box.Minus(S::RoundedRect({kStrokeWidth, kStrokeWidth},
                                   {kSpriteSize - kStrokeWidth, kSpriteSize - kStrokeWidth},
                                   kCorner - kStrokeWidth));
  }
  // White lets each image's own colour tint the sprite.
  r.Fill(box, Color::White());
  return std::make_shared<const Image>(r.ToImage());
}

const std::shared_ptr<const Image>& FilledRowSprite() {
  static const auto sprite = RowSprite(false);
  return sprite;
}
const std::shared_ptr<const Image>& OutlineRowSprite() {
  static const auto sprite = RowSprite(true);
  return sprite;
}

UiImage& SlicedImage(Node& node, const std::shared_ptr<const Image>& sprite, Color color) {
  auto& image = node.AddBehaviour<UiImage>();
  image.sprite = sprite;
  image.border = kBorder;
  image.borderScale = 1;
  image.color = color;
  // The strips are display only and must not take touches meant for what lies beneath.
  image.raycastTarget = false;
  return image;
}

void BuildRow(Node& root) {
  auto& rect = root.AddBehaviour<RectTransform>();
  rect.Place({0.5f, 1}, {0.5f, 0.5f}, {0, 0}, kRowSize);
  auto& row = root.AddBehaviour<KillFeedRow>();
  auto& view = root.AddBehaviour<KillFeedRowView>();
  view.rectT = &rect;

  // The content sits in its own node so that it can slide while the row's root keeps its place in
  // the stack.
  Node& content = root.CreateChild("container");
  auto& contentRect = content.AddBehaviour<RectTransform>();
  contentRect.Stretch();
  view.container = &contentRect;

  Node& bg = content.CreateChild("bg");
  bg.AddBehaviour<RectTransform>().Stretch();
  view.bg = &SlicedImage(bg, FilledRowSprite(), Color::Clear());

  // Two nodes because two behaviours control the outline: the row holds `mineO` to switch it on or
  // off, the view holds the stroke image to fade it.
  Node& deco = content.CreateChild("mineO");
  deco.AddBehaviour<RectTransform>().Stretch();
  Node& stroke = deco.CreateChild("mineStroke");
  // Reaches 4 units past the row on each side, so the outline frames the strip at 868 x 92.
  stroke.AddBehaviour<RectTransform>().Stretch({0, 0}, {1, 1}, {-4, -4}, {4, 4});
  view.mineStroke = &SlicedImage(stroke, OutlineRowSprite(), kStrokeGold);
  deco.SetActive(false);
  row.mineO = &deco;

  Node& message = content.CreateChild("nameText");
  message.AddBehaviour<RectTransform>().Stretch({0, 0}, {1, 1}, {24, 0}, {-24, 0});
  auto& text = message.AddBehaviour<UiText>();
  text.fontSize = kMessageSize;
  text.shrinkToFit = true;         // a row of two names: it shrinks, then cuts, never wraps
  text.color = Color{1, 1, 1, 0};  // alpha animated by the row
  text.outlineWidth = 2;
  text.outlineColor = Color{0, 0, 0, 0.6f};
  view.nameText = &text;
}
}  // namespace

Prefab MakeKillFeedRowPrefab() { return Prefab{"killFeedRow", BuildRow}; }

KillFeed& BuildKillFeed(Node& canvasParent) {
  Node& node = canvasParent.CreateChild("KillFeed");
  node.AddBehaviour<RectTransform>().Stretch();
  auto& feed = node.AddBehaviour<KillFeed>();
  Node& area = node.CreateChild("killFeedArea");
  // Both anchors lie on the parent's top edge and both offsets are -220, which makes the area a
  // full-width line of zero height; rows position themselves from that line.
  area.AddBehaviour<RectTransform>().Stretch({0, 1}, {1, 1}, {0, -kAreaTop}, {0, -kAreaTop});
  // This field takes the area node, not the node that carries the canvas.
  feed.canvas = &area;
  feed.killFeedPrefab = MakeKillFeedRowPrefab();
  return feed;
}

void BuildKillFeed(World& world) {
  Node& root = world.CreateNode("KillFeedCanvas");
  AddScreenCanvas(root, kOwnCanvasOrder);
  BuildKillFeed(root);
}

}  // namespace sf
