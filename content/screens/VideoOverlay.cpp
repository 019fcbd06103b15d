/*
 * Builds the whole overlay once in Open and then keeps it in step with the network from Update.
 * The network's onVideoShown callback leads to Open, which makes the nodes and stores handles to
 * the parts that change later. From then on Update polls the network: while a video is showing it
 * refreshes the countdown, the bar and the moving shapes, and otherwise it destroys the overlay's
 * own node. The close button only tells the network to close, so every ending goes through that
 * same check in Update.
 */
#include "content/screens/VideoOverlay.h"

#include <array>
#include <cmath>
#include <string>

#include "content/screens/ScreenWidgets.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/screens/ButtonPressed.h"
#include "game/services/SimulatedAdNetwork.h"

namespace sf {

namespace {
constexpr Color kBackdrop{0.02f, 0.02f, 0.06f, 0.97f};
constexpr Color kScreen{0.09f, 0.1f, 0.28f, 1};
constexpr Color kBarBack{1, 1, 1, 0.18f};
constexpr Color kBarFill{1.0f, 0.78f, 0.15f, 1};
constexpr Color kClose{0.3f, 0.3f, 0.36f, 0.95f};
constexpr float kAdvertSize = 960;
// The advert reaches 480 from its middle, so the largest shape, 220 wide, gets to 330 + 110 = 440
// before rotation.
constexpr float kShapeRoam = 330;             // how far a shape travels from the advert's middle
constexpr float kHeadlinePulse = 6.2831853f;  // one beat a second, in radians

/// One moving shape of the advert: its colour, size and path.
struct ShapeDesign {
  Color color;
  float size;
  // Speeds are in radians per second and the phase in radians; unequal x and y speeds make the
  // path a looping curve instead of a circle.
  float speedX, speedY, phase;
  float spin;  // degrees per second
};

constexpr std::array<ShapeDesign, 7> kShapes = {{
    {{1.0f, 0.36f, 0.42f, 1}, 180, 0.9f, 1.3f, 0.0f, 90},
    {{0.25f, 0.8f, 1.0f, 1}, 140, 1.4f, 0.7f, 1.1f, -140},
    {{1.0f, 0.82f, 0.2f, 1}, 220, 0.6f, 1.1f, 2.3f, 60},
    {{0.45f, 0.95f, 0.45f, 1}, 120, 1.7f, 1.5f, 3.1f, 200},
    {{0.72f, 0.45f, 1.0f, 1}, 160, 1.1f, 0.5f, 4.2f, -75},
    {{1.0f, 0.55f, 0.15f, 1}, 100, 2.1f, 1.9f, 5.0f, 260},
    {{0.95f, 0.95f, 1.0f, 1}, 80, 1.3f, 2.4f, 0.7f, -300},
}};

Spot At(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, position, size, {0.5f, 0.5f}}; }
}  // namespace

// The callback keeps plain pointers to both arguments, so world and network must outlive it.
// Assigning it replaces whatever handler the network had before.
void VideoOverlay::Attach(World& world, SimulatedAdNetwork& network) {
  World* w = &world;
  SimulatedAdNetwork* n = &network;
  network.onVideoShown = [w, n] { Open(*w, *n); };
}

VideoOverlay& VideoOverlay::Open(World& world, SimulatedAdNetwork& network) {
  for (VideoOverlay* old : world.FindBehaviours<VideoOverlay>()) world.Destroy(&old->GetNode());

  Node& root = world.CreateNode("videoOverlay");
  world.DontDestroyOnLoad(root);
  AddScreenCanvas(root, kSortOrder);

  // The backdrop takes every press that misses the close button, so none reaches the game.
  RectTransform& backdropRect = AddFill(root, "videoBackdrop");
  backdropRect.sizeDelta = {4000, 4000};
  auto& backdrop = backdropRect.GetNode().AddBehaviour<UiImage>();
  backdrop.color = kBackdrop;
  // No click listener is added, so a press that lands here is taken and leads to nothing.
  auto& swallow = backdropRect.GetNode().AddBehaviour<Button>();
  swallow.colors.pressed = Color::White();
  backdropRect.GetNode().AddBehaviour<ButtonPressed>();

  UiImage& screen =
      AddBox(root, "videoAdvert", kScreen, At(anchors::kCenter, {0, 60}, {kAdvertSize, kAdvertSize}));
  Node& advert = screen.GetNode();
  VideoOverlay& overlay = root.AddBehaviour<VideoOverlay>();
  // Must be set before the ShowProgress call below, which does nothing without a network.
  overlay.network = &network;
  for (size_t i = 0; i < kShapes.size(); ++i) {
    const ShapeDesign& d = kShapes[i];
    UiImage& shape = AddBox(advert, "advertShape" + std::to_string(i), d.color,
                            At(anchors::kCenter, {}, {d.size, d.size}));
    shape.raycastTarget = false;
    // Pushed in table order, because AnimateAdvert pairs shapes[i] with kShapes[i].
    overlay.shapes.push_back(shape.GetNode().GetBehaviour<RectTransform>());
  }
  UiText& title =
      AddText(advert, "advertHeadline", "SPIN TO WIN!", 110, At(anchors::kCenter, {0, 60}, {900, 160}));
  overlay.headline = title.GetNode().GetBehaviour<RectTransform>();
  AddText(advert, "advertTagline", "Knock them all off!", 60, At(anchors::kCenter, {0, -90}, {900, 90}));
  AddText(advert, "advertBadge", "AD", 44, At(anchors::kTopLeft, {70, -50}, {100, 60}));

  // Placed from the advert's own centre and size: its top edge is at 60 + 480 = 540 and this text
  // is centred at 630. The bar below mirrors this, centred at -490 under the bottom edge at -420.
  overlay.countdownText = &AddText(root, "videoCountdownText", "", 72,
                                   At(anchors::kCenter, {0, 60 + kAdvertSize / 2 + 90}, {960, 110}));

  RectTransform& bar =
      AddRect(root, "videoProgressBar", At(anchors::kCenter, {0, 60 - kAdvertSize / 2 - 70}, {900, 36}));
  auto& barBack = bar.GetNode().AddBehaviour<UiImage>();
  barBack.color = kBarBack;
  barBack.raycastTarget = false;
  auto& fill = AddFill(bar.GetNode(), "videoProgressFill").GetNode().AddBehaviour<UiImage>();
  fill.color = kBarFill;
  fill.fillMethod = UiFillMethod::Horizontal;
  fill.fillAmount = 0;
  fill.raycastTarget = false;
  overlay.progressFill = &fill;

  Button& close =
      AddButton(root, "videoCloseButton", kClose, {anchors::kTopRight, {-110, -130}, {150, 150}}, "X", 80);
  SimulatedAdNetwork* n = &network;
  close.onClick.Add(ListenerKey::Tagged(&close, 1), [n] { n->CloseVideo(); });
  overlay.closeButton = &close;
  // Fills in the text and the bar at once, so the overlay doesn't wait for its first Update with
  // an empty countdown.
  overlay.ShowProgress();
  return overlay;
}

void VideoOverlay::Start() { openedAt_ = GetWorld().GetClock().UnscaledTime(); }

void VideoOverlay::Update() {
  // Covers a video that ended as well as one that was closed. The return matters: nothing more
  // should be drawn for a node that has just been given up.
  if (!network || !network->IsShowing()) {
    GetWorld().Destroy(&GetNode());
    return;
  }
  ShowProgress();
  // The subtraction is done in double and only the small difference becomes a float, so motion
  // stays smooth however long the game has been running.
  AnimateAdvert(static_cast<float>(GetWorld().GetClock().UnscaledTime() - openedAt_));
}

void VideoOverlay::ShowProgress() {
  if (!network) return;
  if (UiText* text = countdownText.Get()) {
    double left = network->SecondsLeft();
    // Rounding up makes 4.2 seconds left read "Reward in 5" and 0.3 read "Reward in 1"; a zero is
    // never shown, because at 0 or below the text switches to the earned message.
    text->text = network->RewardEarned() || left <= 0
                     ? std::string("Reward earned!")
                     : "Reward in " + std::to_string(static_cast<int>(std::ceil(left)));
  }
  if (UiImage* fill = progressFill.Get()) fill->fillAmount = network->Progress();
}

void VideoOverlay::AnimateAdvert(float seconds) {
  for (size_t i = 0; i < shapes.size() && i < kShapes.size(); ++i) {
    RectTransform* rect = shapes[i].Get();
    if (!rect) continue;
    const ShapeDesign& d = kShapes[i];
    // Worked out from the total time, not added up per frame, so a slow frame causes no drift. The
    // first shape has phase 0 and starts at (0, 330); after about 1.75 seconds it is at (330,
    // -212).
    rect->anchoredPosition = {kShapeRoam * std::sin(d.speedX * seconds + d.phase),
                              kShapeRoam * std::cos(d.speedY * seconds + 2 * d.phase)};
    rect->SetRotation(d.spin * seconds);
  }
  // The scale swings between 0.94 and 1.06, reaching the larger value a quarter of a second into
  // each beat.
  if (RectTransform* title = headline.Get()) title->SetScale(1 + 0.06f * std::sin(kHeadlinePulse * seconds));
}

}  // namespace sf
