/*
 * Builds the screens' widgets by creating child nodes and attaching a rect, a graphic and, where
 * needed, press handling. The larger builders stack the smaller ones: a button is a box plus a
 * label, and a dialog button is a button with its place and font fixed. Each returns a reference
 * to a behaviour on the node it made or was given, so a caller can go on adjusting it. Nothing is
 * kept here between calls; the node tree holds the result.
 */
#include "content/screens/ScreenWidgets.h"

#include "content/sprites/UiSprites.h"
#include "engine/core/Node.h"
#include "engine/render/text/FontAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/screens/ButtonPressed.h"
#include "game/screens/UIPos.h"

namespace sf {

namespace {
constexpr float kOutlineShare = 0.08f;  // of the font size
constexpr float kCornerScale = 0.6f;    // canvas units per pixel of the box's corners
constexpr float kBandOverhang = 2000;   // the band reaches past either side of any screen
constexpr Vec2 kDialogButtonSize{360, 130};
constexpr float kDialogButtonY = 50;  // the bottom row above the box's bottom edge
constexpr float kDialogButtonFont = 56;
constexpr float kDialogLabelInset = 24;  // either side of a dialog button's label

Vec3 Flat(Vec2 v) { return {v.x, v.y, 0}; }
}  // namespace

Canvas& AddScreenCanvas(Node& node, int sortOrder) {
  auto& canvas = node.AddBehaviour<Canvas>();
  canvas.scaleMode = CanvasScaleMode::Expand;
  canvas.sortOrder = sortOrder;
  return canvas;
}

RectTransform& AddRect(Node& parent, std::string name, const Spot& spot) {
  auto& rect = parent.CreateChild(std::move(name)).AddBehaviour<RectTransform>();
  rect.Place(spot.anchor, spot.pivot, spot.position, spot.size);
  return rect;
}

RectTransform& AddFill(Node& parent, std::string name) {
  auto& rect = parent.CreateChild(std::move(name)).AddBehaviour<RectTransform>();
  rect.Stretch();
  return rect;
}

UiText& AddText(Node& parent, std::string name, std::string text, float fontSize, const Spot& spot) {
  auto& label = AddRect(parent, std::move(name), spot).GetNode().AddBehaviour<UiText>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  // The width is worked out once, 5.12 units for a size of 64, so code that changes fontSize later
  // must set it again to keep the share.
  label.outlineWidth = fontSize * kOutlineShare;
  label.outlineColor = palette::kOutline;
  label.sprites = UiSprites();
  label.font = FontAtlas::Default(FontWeight::Bold);
  label.shrinkToFit = true;  // a label: one line that fits its box
  return label;
}

UiImage& AddBox(Node& parent, std::string name, Color color, const Spot& spot) {
  auto& box = AddRect(parent, std::move(name), spot).GetNode().AddBehaviour<UiImage>();
  box.sprite = RoundedBoxSprite();
  box.border = RoundedBoxBorder();
  // At this scale a corner of 44 pixels takes 26.4 units, so a box needs about 53 units a side for
  // its corners not to meet.
  box.borderScale = kCornerScale;
  box.color = color;
  return box;
}

UiImage& AddIcon(Node& parent, std::string name, SpritePtr sprite, const Spot& spot) {
  auto& icon = AddRect(parent, std::move(name), spot).GetNode().AddBehaviour<UiImage>();
  icon.sprite = std::move(sprite);
  icon.preserveAspect = true;
  return icon;
}

Button& AddButton(Node& parent, std::string name, Color color, const Spot& spot, std::string label,
                  float fontSize) {
  // The label's name is built before `name` is moved into the box; after the move its content
  // can't be relied on.
  std::string labelName = name + "Label";
  UiImage& box = AddBox(parent, std::move(name), color, spot);
  Node& node = box.GetNode();
  auto& button = node.AddBehaviour<Button>();
  // The button's state colours act on the box, while the label keeps its own colour.
  button.targetGraphic = &box;
  node.AddBehaviour<ButtonPressed>();  // presses on it never steer the spinner
  if (!label.empty()) {
    // The empty spot is only a placeholder: the stretch on the next line makes the label fill the
    // button.
    UiText& text = AddText(node, std::move(labelName), std::move(label), fontSize, {});
    text.GetNode().GetBehaviour<RectTransform>()->Stretch();
  }
  return button;
}

UiText* LabelOf(Button& button) {
  // Only direct children are searched and the first text wins, so a button built without a label
  // gives null.
  for (const auto& child : button.GetNode().Children())
    if (auto* text = child->GetBehaviour<UiText>()) return text;
  return nullptr;
}

UiImage& AddBand(Node& panel, float height) {
  auto& rect = panel.CreateChild("band").AddBehaviour<RectTransform>();
  // The anchors span the panel's width at half its height. The width in sizeDelta is therefore
  // added to the panel's, 1080 + 4000 = 5080 units, while the height is taken as it is.
  rect.anchorMin = {0, 0.5f};
  rect.anchorMax = {1, 0.5f};
  rect.sizeDelta = {2 * kBandOverhang, height};
  auto& band = rect.GetNode().AddBehaviour<UiImage>();
  band.color = palette::kBand;
  // The band is only decoration, so it must not catch presses meant for other elements.
  band.raycastTarget = false;
  return band;
}

UiImage& AddDimmer(Node& parent) {
  auto& rect = AddFill(parent, parent.Name() + "Dimmer");
  rect.sizeDelta = {2 * kBandOverhang, 2 * kBandOverhang};  // past every edge, whatever the screen
  auto& dim = rect.GetNode().AddBehaviour<UiImage>();
  dim.color = palette::kDim;
  return dim;
}

Button& TakePresses(Node& node) {
  auto& button = node.AddBehaviour<Button>();
  // With the three colours equal, a press or a hover changes nothing to see.
  button.colors.highlighted = button.colors.pressed = button.colors.normal;  // a surface, not a control
  node.AddBehaviour<ButtonPressed>();
  return button;
}

UiImage& AddModalFrame(Node& root, std::string boxName, Vec2 size) {
  // The rect is added here, so `root` should come without one. The box is created after the
  // dimming image is on its parent and is drawn over it.
  root.AddBehaviour<RectTransform>().Stretch();
  auto& dim = root.AddBehaviour<UiImage>();
  dim.color = palette::kDim;
  TakePresses(root);
  UiImage& box = AddBox(root, std::move(boxName), palette::kPanel, {anchors::kCenter, {}, size});
  // The box gets a button of its own, so a press on the panel does not count as one on the
  // backdrop around it.
  TakePresses(box.GetNode());
  return box;
}

Button& AddDialogButton(Node& box, std::string name, Color color, float x, std::string label) {
  // The pivot is the button's bottom edge, so it spans 50 to 180 units above the box's edge. Two
  // buttons in a row need `x` values at least 360 apart to stay clear of each other.
  Button& button = AddButton(box, std::move(name), color,
                             {anchors::kBottom, {x, kDialogButtonY}, kDialogButtonSize, {0.5f, 0}},
                             std::move(label), kDialogButtonFont);
  // A long label shrinks to leave a margin at either end rather than run into the edges.
  if (UiText* text = LabelOf(button))
    text->GetNode().GetBehaviour<RectTransform>()->Stretch({0, 0}, {1, 1}, {kDialogLabelInset, 0},
                                                           {-kDialogLabelInset, 0});
  return button;
}

UiText& AddDialogText(Node& box, std::string name, std::string text, float fontSize, float top, Vec2 size) {
  UiText& body =
      AddText(box, std::move(name), std::move(text), fontSize, {anchors::kTop, {0, -top}, size, {0.5f, 1}});
  body.shrinkToFit = false;  // a message: it wraps over the lines of its block
  return body;
}

UiImage& AddFillBar(Node& parent, std::string trackName, std::string fillName, const Spot& spot,
                    float inset) {
  UiImage& track = AddBox(parent, std::move(trackName), palette::kPill, spot);
  track.raycastTarget = false;
  auto& fillRect = AddFill(track.GetNode(), std::move(fillName));
  // The fill is the track's child, inset on all four sides, so it follows the track's size and
  // leaves a rim of it visible.
  fillRect.Stretch({0, 0}, {1, 1}, {inset, inset}, {-inset, -inset});
  auto& fill =
      fillRect.GetNode().AddBehaviour<UiImage>();  // a plain image: fills are for images that are not sliced
  fill.color = palette::kPlay;
  fill.fillMethod = UiFillMethod::Horizontal;
  // The bar starts empty; the caller drives it through fillAmount on the returned image, not by
  // resizing the rect.
  fill.fillAmount = 0;
  fill.raycastTarget = false;
  return fill;
}

UIPos& SlideWithState(Node& node, const StatePlaces& places, bool remove, GameState removeAfter) {
  auto& slide = node.AddBehaviour<UIPos>();
  slide.idle = Flat(places.idle);
  slide.tutorial = Flat(places.tutorial);
  slide.start = Flat(places.start);
  slide.win = Flat(places.win);
  slide.lose = Flat(places.lose);
  // `removeAfter` is stored either way, but without `remove` the action is Nothing and the node
  // stays.
  slide.action = remove ? ObjectAction::Destroy : ObjectAction::Nothing;
  slide.callback = removeAfter;
  return slide;
}

}  // namespace sf
