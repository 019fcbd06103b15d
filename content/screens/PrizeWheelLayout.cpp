/*
 * Draws the prize wheel's pictures in code and assembles its home-screen button, countdown, panel
 * and flying coins, handing the elements that are driven later to SpinForWinManager or SpinForWin.
 * BuildPrizeWheel is the entry point: it makes the manager first, then the button, then an
 * inactive panel carrying the wheel, and links the two at the end. The painted slices, the prize
 * labels and the disk's first rotation all derive from SpinForWin::finalAngles, so they agree only
 * while they share that table. Elements are created back to front, because later siblings draw on
 * top.
 */
#include "content/screens/PrizeWheelLayout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/screens/ScreenWidgets.h"
#include "content/sprites/Raster.h"
#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/combat/PlayersSpawner.h"
#include "game/screens/SpinForWin.h"
#include "game/screens/SpinForWinManager.h"

namespace sf {

namespace {
constexpr int kDiscPixels = 512;
constexpr float kWheelSide = 860;
constexpr float kLabelRadius = 0.64f * kWheelSide / 2;
constexpr Color kGold{1.0f, 0.78f, 0.2f, 1};

// Entry i paints slice i, so the order follows finalAngles. SpinnerPictureSprite also picks from
// these when a skin has no usable body colour.
const std::array<Color, SpinForWin::kSegments> kSegmentColors{
    Color{0.93f, 0.26f, 0.33f, 1}, Color{1.0f, 0.6f, 0.16f, 1},  Color{0.98f, 0.82f, 0.2f, 1},
    Color{0.3f, 0.78f, 0.36f, 1},  Color{0.16f, 0.7f, 0.86f, 1}, Color{0.27f, 0.42f, 0.92f, 1},
    Color{0.56f, 0.33f, 0.9f, 1},  Color{0.9f, 0.32f, 0.7f, 1}};

/// Where segment i sits on the disk, in degrees counter-clockwise from the right: at rest angle i
/// the disk has turned it to the top, under the pointer.
float SegmentAngle(size_t i) { return 90.0f - SpinForWin::finalAngles[i]; }

/// A pie slice of the disk, `from` to `to` degrees counter-clockwise (picture y runs down), for
/// slices under half a turn: inside both edges of the wedge and inside the disk. Two cross
/// products a sample, where a polygon round the arc cost a test of every one of its edges.
RasterShape Slice(Vec2 centre, float radius, float from, float to) {
  // The wedge's two edges as unit vectors with y up; picture y is flipped wherever these angles
  // become pixel positions.
  Vec2 a{std::cos(from * kDegToRad), std::sin(from * kDegToRad)};
  Vec2 b{std::cos(to * kDegToRad), std::sin(to * kDegToRad)};
  RasterShape wedge;
  wedge.min = wedge.max = centre;
  // Seventeen points along the arc are close enough for a bounding box: on a 45 degree slice of
  // radius 236 they lie about 2.8 degrees apart, and the arc bulges less than 0.1 pixel beyond
  // them.
  for (int k = 0; k <= 16; ++k) {  // the bounds of the arc and the centre
    float angle = (from + (to - from) * static_cast<float>(k) / 16) * kDegToRad;
    Vec2 p{centre.x + radius * std::cos(angle), centre.y - radius * std::sin(angle)};
    wedge.min = {std::min(wedge.min.x, p.x), std::min(wedge.min.y, p.y)};
    wedge.max = {std::max(wedge.max.x, p.x), std::max(wedge.max.y, p.y)};
  }
  wedge.contains = [centre, a, b](Vec2 p) {
    Vec2 d{p.x - centre.x, centre.y - p.y};  // y up, as the angles count
    // The first product is non-negative when the point lies counter-clockwise of edge `a`, the
    // second when it lies clockwise of edge `b`. Points exactly on an edge count as inside both
    // neighbouring slices, so no gap opens between them.
    return a.x * d.y - a.y * d.x >= 0 && d.x * b.y - d.y * b.x >= 0;
  };
  return wedge.Intersect(RasterShape::Disc(centre, radius));
}

std::shared_ptr<const Image> DrawDisc() {
  Raster raster(kDiscPixels, kDiscPixels);
  Vec2 c{kDiscPixels / 2.0f, kDiscPixels / 2.0f};
  // Two pixels stay free round the disc. With 512 pixels the gold reaches radius 254 and the
  // slices 236, which leaves a rim 18 wide.
  float outer = kDiscPixels / 2.0f - 2;
  raster.Fill(RasterShape::Disc(c, outer), kGold);
  float inner = outer - 18;
  for (size_t i = 0; i < SpinForWin::kSegments; ++i) {
    float mid = SegmentAngle(i);
    // Half of a 45 degree slice lies on either side of its middle angle, so eight of them close
    // the circle only if the final angles are 45 degrees apart.
    raster.Fill(Slice(c, inner, mid - 22.5f, mid + 22.5f), kSegmentColors[i]);
  }
  // The dividers need a pass of their own: drawn along with the slices, each would be partly
  // covered by the next slice sharing that edge.
  for (size_t i = 0; i < SpinForWin::kSegments; ++i) {
    float a = (SegmentAngle(i) + 22.5f) * kDegToRad;
    raster.Fill(RasterShape::Band(c, {c.x + inner * std::cos(a), c.y - inner * std::sin(a)}, 5),
                Color::White());
  }
  for (int k = 0; k < 16; ++k) {  // the rim's studs
    float a = (static_cast<float>(k) * 22.5f) * kDegToRad;
    // A stud's centre is 9 pixels inside the outer edge, halfway across the 18 pixel rim.
    raster.Fill(RasterShape::Disc({c.x + (outer - 9) * std::cos(a), c.y - (outer - 9) * std::sin(a)}, 5),
                Color::White());
  }
  return std::make_shared<const Image>(raster.ToImage());
}

std::shared_ptr<const Image> DrawPointer() {
  Raster raster(96, 128);
  raster.Fill(RasterShape::Polygon({{6, 8}, {90, 8}, {48, 122}}), palette::kOutline);
  raster.Fill(RasterShape::Polygon({{18, 16}, {78, 16}, {48, 104}}), Color::White());
  return std::make_shared<const Image>(raster.ToImage());
}

std::shared_ptr<const Image> DrawHub() {
  Raster raster(128, 128);
  raster.Fill(RasterShape::Disc({64, 64}, 62), palette::kOutline);
  raster.Fill(RasterShape::Disc({64, 64}, 50), kGold);
  return std::make_shared<const Image>(raster.ToImage());
}

// Picks a colour from a list of hex strings written without the leading "#". The index wraps, so
// in a list of two colours entry 2 is colour 0 again; an empty list or a string that does not
// parse gives `fallback`.
Color PaletteColor(const std::vector<std::string>& colours, size_t i, Color fallback) {
  if (colours.empty()) return fallback;
  auto parsed = Color::ParseHtml("#" + colours[i % colours.size()]);
  return parsed ? *parsed : fallback;
}

// Adds an image that ignores presses, so one placed on a button leaves the tap to that button.
// `sprite` may be null for pictures that are chosen later.
UiImage& Picture(Node& parent, std::string name, std::shared_ptr<const Image> sprite, const Spot& spot) {
  auto& image = AddRect(parent, std::move(name), spot).GetNode().AddBehaviour<UiImage>();
  image.sprite = std::move(sprite);
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

void BuildButton(Node& homeScreen, SpinForWinManager& manager) {
  // Offsets from the top left corner. The button spans y -460 to -580 and the timer starts at
  // -590, 10 units below; both are centred on x = 100 (40 + 60 and 20 + 80). The slide's other
  // end, x = -300, puts either one wholly past the left edge.
  constexpr Vec2 kAt{40, -460}, kTimerAt{20, -590};
  Button& button =
      AddButton(homeScreen, "spinForWinButton", palette::kPill, {anchors::kTopLeft, kAt, {120, 120}, {0, 1}});
  Node& node = button.GetNode();
  SlideWithState(node, AwayFromHome(kAt, {-300, kAt.y}), true);
  manager.spinForWinButton = &button;
  manager.spinToWinImage = &Picture(node, "spinToWinImage", nullptr, {anchors::kCenter, {}, {92, 92}});
  manager.spinToWinFrame = &Picture(node, "spinToWinFrame", nullptr, {anchors::kCenter, {}, {116, 116}});
  manager.spinToWinFrame->color = kGold;
  manager.goldSTW = WheelDiscSprite();
  manager.goldFrame = RingSprite();
  button.onClick.Add(&manager, &SpinForWinManager::ShowSpinForWin);

  RectTransform& timer =
      AddRect(homeScreen, "spinForWinTimer", {anchors::kTopLeft, kTimerAt, {160, 54}, {0, 1}});
  SlideWithState(timer.GetNode(), AwayFromHome(kTimerAt, {-300, kTimerAt.y}), true);
  AddBox(timer.GetNode(), "spinForWinTimerPill", palette::kPill, {})
      .GetNode()
      .GetBehaviour<RectTransform>()
      ->Stretch();
  UiText& text = AddText(timer.GetNode(), "spinForWinTimerText", "", 36, {});
  text.GetNode().GetBehaviour<RectTransform>()->Stretch();
  manager.timer = &timer.GetNode();
  manager.timerText = &text;
}

void BuildWheel(Node& panel, SpinForWin& wheel) {
  // The holder itself does not turn. Only the disk inside it does, carrying the labels, while the
  // hub and the pointer hang on the holder and stay still.
  RectTransform& spinner = AddRect(panel, "spinner", {anchors::kCenter, {0, 150}, {kWheelSide, kWheelSide}});
  wheel.spinner = &spinner;
  RectTransform& disk =
      AddRect(spinner.GetNode(), "spinForWinBg", {anchors::kCenter, {}, {kWheelSide, kWheelSide}});
  auto& diskImage = disk.GetNode().AddBehaviour<UiImage>();
  diskImage.sprite = WheelDiscSprite();
  diskImage.raycastTarget = false;
  // Turning by segment 0's final angle cancels the offset in SegmentAngle, so the wheel starts
  // with segment 0 under the pointer.
  disk.SetRotation(SpinForWin::finalAngles[0]);
  wheel.spinForWinBg = &disk;
  for (size_t i = 0; i < SpinForWin::kSegments; ++i) {
    float a = SegmentAngle(i) * kDegToRad;
    Vec2 at{kLabelRadius * std::cos(a), kLabelRadius * std::sin(a)};
    UiText& label = AddText(disk.GetNode(), "spinnerText" + std::to_string(i), "", 40,
                            {anchors::kCenter, at, {220, 130}});
    // A segment is narrow: a label wraps over two lines ("1000" over "Coins") rather than run into
    // its neighbours, whose centres lie 210 units away.
    label.shrinkToFit = false;
    // Turns the text to face outwards, so it reads upright once its segment is at the top. For a
    // final angle of 45, the segment angle is 45, the label sits at about (195, 195) turned by
    // -45, and the disk's turn of 45 brings it level.
    label.GetNode().GetBehaviour<RectTransform>()->SetRotation(SegmentAngle(i) - 90);
    wheel.spinnerTexts[i] = &label;
  }
  Picture(spinner.GetNode(), "wheelHub", DrawHub(), {anchors::kCenter, {}, {130, 130}});
  Picture(spinner.GetNode(), "wheelPointer", DrawPointer(), {anchors::kTop, {0, 40}, {96, 128}, {0.5f, 1}});
}

void BuildCollectPanel(Node& panel, SpinForWin& wheel) {
  // The prize panel moves 100 units either way of the bottom edge; a slot scaled by 3 makes that the
  // 300 units between hidden below the screen and wholly shown above its edge.
  RectTransform& slot = AddRect(panel, "collectSlot", {anchors::kBottom, {}, {0, 0}, {0.5f, 0}});
  slot.SetScale(3);
  RectTransform& collect =
      AddRect(slot.GetNode(), "collectPanelRect",
              {anchors::kCenter, {0, SpinForWin::kPanelHiddenY}, {1000, 280}, {0.5f, 1}});
  // Cancels the slot's scale for the panel's size but not for its movement, so the two factors
  // must change together. The pivot is the top edge: at 300 units up, the 280 high panel clears
  // the screen's bottom by 20.
  collect.SetScale(1.0f / 3);
  wheel.collectPanelRect = &collect;
  Node& node = collect.GetNode();
  AddBox(node, "collectPanelBox", palette::kPanel, {}).GetNode().GetBehaviour<RectTransform>()->Stretch();
  TakePresses(node);
  UiText& prize = AddText(node, "wonPrizeText", "", 60, {anchors::kTop, {0, -70}, {940, 90}});
  prize.color = palette::kHighlight;
  wheel.wonPrizeText = &prize;
  Button& x3 = AddButton(node, "multiplyButton", palette::kVideo,
                         {anchors::kBottom, {0, 40}, {460, 120}, {0.5f, 0}}, "<sprite=2> x3", 60);
  x3.onClick.Add(&wheel, &SpinForWin::MultiplyReward);
}

void BuildLeaveQuestion(Node& panel, SpinForWin& wheel) {
  UiImage& box = AddBox(panel, "confirmExitPopup", palette::kPanel, {anchors::kCenter, {0, 0}, {900, 520}});
  Node& node = box.GetNode();
  TakePresses(node);
  AddDialogText(node, "confirmExitText", "Leave without tripling your prize?", 60, 50, {800, 200});
  // Both answers are handed to the wheel as buttons; no click handler is attached here.
  wheel.closePopupButton = &AddDialogButton(node, "closePopupButton", palette::kQuiet, -200, "LEAVE");
  wheel.claimPopupButton = &AddDialogButton(node, "claimPopupButton", palette::kVideo, 200, "<sprite=2> x3");
  wheel.confirmExitPopup = node.GetBehaviour<RectTransform>();
  node.SetActive(false);
}

void BuildPanel(Node& panelNode, SpinForWin& wheel) {
  panelNode.AddBehaviour<RectTransform>().Stretch();
  UiImage& bg = AddDimmer(panelNode);
  bg.GetNode().SetName("bg");
  // Alpha starts at 0, as it does for the title and the cross's own image, so these are invisible
  // until their alpha is raised.
  bg.color = {0.02f, 0.02f, 0.08f, 0};
  TakePresses(bg.GetNode());  // the backdrop keeps every press from the home screen
  wheel.bg = &bg;

  UiText& title =
      AddText(panelNode, "spinToWinText", "SPIN TO WIN", 110, {anchors::kTop, {0, -230}, {1000, 160}});
  title.color = {palette::kHighlight.r, palette::kHighlight.g, palette::kHighlight.b, 0};
  wheel.spinToWinText = &title;

  BuildWheel(panelNode, wheel);
  Button& spin = AddButton(panelNode, "tapToSpinButton", palette::kPlay,
                           {anchors::kBottom, {0, 330}, {640, 190}}, "TAP TO SPIN", 72);
  spin.onClick.Add(&wheel, &SpinForWin::Spin);
  wheel.tapToSpinButton = spin.GetNode().GetBehaviour<RectTransform>();
  BuildCollectPanel(panelNode, wheel);

  // Shares the wheel's centre at (0, 150) and is created after it, so it covers the wheel once
  // activated.
  auto& picture = Picture(panelNode, "spinnerImageRect", nullptr, {anchors::kCenter, {0, 150}, {640, 640}});
  wheel.spinnerImageRect = picture.GetNode().GetBehaviour<RectTransform>();
  picture.GetNode().SetActive(false);
  // Passes the function, not a picture: nothing is drawn until the wheel asks for a skin.
  wheel.spinnerPicture = SpinnerPictureSprite;

  Button& close =
      AddButton(panelNode, "cross", palette::kQuiet, {anchors::kTopRight, {-40, -60}, {130, 130}, {1, 1}});
  UiImage* crossImage = close.GetNode().GetBehaviour<UiImage>();
  crossImage->color.a = 0;
  Picture(close.GetNode(), "crossIcon", CloseIcon(), {anchors::kCenter, {}, {90, 90}});
  close.onClick.Add(&wheel, &SpinForWin::Hide);
  wheel.cross = crossImage;

  BuildLeaveQuestion(panelNode, wheel);
}
}  // namespace

std::shared_ptr<const Image> WheelDiscSprite() {
  // Drawn on the first call and kept from then on; the home-screen button and the wheel share this
  // one image.
  static const std::shared_ptr<const Image> disc = DrawDisc();
  return disc;
}

// Draws a top-down spinner in the skin's own colours. Each call rasterises a new image, so a
// caller that needs it repeatedly should keep the result.
std::shared_ptr<const Image> SpinnerPictureSprite(int skin) {
  std::vector<std::string> colours =
      PlayersSpawner::GetPlayerColor(skin).value_or(std::vector<std::string>{});
  Color body = PaletteColor(colours, 0, kSegmentColors[static_cast<size_t>(skin) % kSegmentColors.size()]);
  Color blade = PaletteColor(colours, 1, Color::White());
  Color cap = PaletteColor(colours, 2, kGold);
  constexpr int kSide = 384;
  Raster raster(kSide, kSide);
  Vec2 c{kSide / 2.0f, kSide / 2.0f};
  raster.Fill(RasterShape::Disc(c, 150), palette::kOutline);
  raster.Fill(RasterShape::Disc(c, 140), body);
  // Three to six blades, depending on the skin: skin 5 gets 3 + 1 = 4. The test for negatives is
  // needed because % keeps the sign in C++, and -3 would otherwise give no blades at all.
  int blades = 3 + (skin < 0 ? 0 : skin % 4);
  for (int k = 0; k < blades; ++k) {
    float a = (90.0f + 360.0f * static_cast<float>(k) / static_cast<float>(blades)) * kDegToRad;
    Vec2 tip{c.x + 180 * std::cos(a), c.y - 180 * std::sin(a)};
    raster.Fill(RasterShape::Band(c, tip, 46), palette::kOutline);
    raster.Fill(RasterShape::Band(c, {c.x + 172 * std::cos(a), c.y - 172 * std::sin(a)}, 32), blade);
  }
  // The cap comes last to hide the middle, where the blades and their outlines overlap.
  raster.Fill(RasterShape::Disc(c, 62), palette::kOutline);
  raster.Fill(RasterShape::Disc(c, 52), cap);
  return std::make_shared<const Image>(raster.ToImage());
}

SpinForWinManager& BuildPrizeWheel(Node& homeScreen, Node& canvas) {
  auto& manager = canvas.CreateChild("spinForWinManager").AddBehaviour<SpinForWinManager>();
  BuildButton(homeScreen, manager);
  Node& panelNode = canvas.CreateChild("spinForWin");
  // Over every screen but under the popups, when the canvas has its popup layer already.
  if (Node* layer = canvas.Find("popupLayer"); layer && layer->Parent() == &canvas) {
    // Taking the layer's index pushes the layer one place up. BuildGameScreens creates its popup
    // layer after this call, so there the panel simply stays last until the layer is added above
    // it.
    panelNode.SetSiblingIndex(layer->SiblingIndex());
  }
  panelNode.SetActive(false);  // the opening runs each time the button shows it
  // The wheel joins a node that is already inactive, and BuildPanel then fills its fields, so they
  // are set before the first opening.
  auto& wheel = panelNode.AddBehaviour<SpinForWin>();
  BuildPanel(panelNode, wheel);
  manager.spinForWin = &wheel;

  // The flying coins, beside the panel: they keep flying while it closes.
  UiText& fly =
      AddText(canvas, "addedCoinsAnim", "", 90, {anchors::kCenter, {0, SpinForWin::kFlyFromY}, {900, 130}});
  fly.color = palette::kHighlight;
  if (Node* layer = canvas.Find("popupLayer"); layer && layer->Parent() == &canvas) {
    // The index is read afresh because inserting the panel moved the layer: from 5, say, the panel
    // takes 5, the coins take 6 and the layer ends at 7.
    fly.GetNode().SetSiblingIndex(layer->SiblingIndex());
  }
  fly.GetNode().SetActive(false);
  wheel.addedCoinsAnim = &fly;
  wheel.addedCoinsAnimRect = fly.GetNode().GetBehaviour<RectTransform>();
  return manager;
}

}  // namespace sf
