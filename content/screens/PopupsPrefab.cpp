#include "content/screens/PopupsPrefab.h"

// Sections: shared look (sprites, rects, texts, buttons) - popup templates -
// win-streak displays - lobby panel.

#include <memory>
#include <string>
#include <vector>

#include "content/GameSceneLists.h"
#include "content/screens/Avatars.h"
#include "content/screens/PanelsLayout.h"
#include "content/sprites/Raster.h"
#include "content/sprites/UiSprites.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTweens.h"
#include "game/match/PlayerNameMarkup.h"
#include "game/screens/ButtonPressed.h"
#include "game/screens/LobbyConnection.h"
#include "game/screens/Popup.h"
#include "game/screens/WinStreak.h"

namespace sf {

namespace {

// --- shared look -------------------------------------------------------------------

constexpr Color kDim{0, 0, 0, 0.6f};
constexpr Color kBoxColor{1, 1, 1, 1};
constexpr Color kInk{0.16f, 0.17f, 0.24f, 1};
constexpr Color kGo{0.20f, 0.78f, 0.42f, 1};
constexpr Color kStop{0.62f, 0.64f, 0.70f, 1};
constexpr Color kGold{1.0f, 0.78f, 0.18f, 1};
constexpr Color kTrack{0, 0, 0, 0.35f};
constexpr Color kBannerGround{0.05f, 0.07f, 0.16f, 0.55f};
constexpr Color kLobbyGround{0.07f, 0.10f, 0.22f, 0.88f};
constexpr Color kUserRowGround{1.0f, 0.80f, 0.22f, 0.95f};
constexpr Color kReady{0.05f, 0.45f, 0.22f, 1};

constexpr int kRoundSpriteSize = 64;
constexpr float kRoundCorner = 26;
constexpr UiBorder kRoundBorder{30, 30, 30, 30};

constexpr float kBoxWidth = 900;
constexpr Vec2 kButtonSize{360, 130};
constexpr float kButtonY = 50;  // the buttons' bottom edge above the box's
constexpr float kBodySize = 46;
constexpr float kTitleSize = 60;
constexpr float kLabelSize = 44;

/// A white rounded square for 9-slicing: boxes, buttons, bars.
const std::shared_ptr<const Image>& RoundSprite() {
  static const std::shared_ptr<const Image> sprite = [] {
    Raster r(kRoundSpriteSize, kRoundSpriteSize);
    r.Fill(RasterShape::RoundedRect({0, 0}, {kRoundSpriteSize, kRoundSpriteSize}, kRoundCorner),
           Color::White());
    return std::make_shared<const Image>(r.ToImage());
  }();
  return sprite;
}

/// Three quarters of a ring: the loading panel's turning mark.
const std::shared_ptr<const Image>& LoaderSprite() {
  static const std::shared_ptr<const Image> sprite = [] {
    using S = RasterShape;
    constexpr float kSize = 96;
    Raster r(96, 96);
    S ring = S::Disc({kSize / 2, kSize / 2}, 44).Minus(S::Disc({kSize / 2, kSize / 2}, 32));
    r.Fill(ring.Minus(S::Rect({kSize / 2, 0}, {kSize, kSize / 2})), Color::White());
    r.Fill(S::Disc({kSize / 2 + 38, kSize / 2}, 6), Color::White());  // a round tip where the ring ends
    return std::make_shared<const Image>(r.ToImage());
  }();
  return sprite;
}

Node& Child(Node& parent, const char* name) { return parent.CreateChild(name); }

/// A rect with point anchors at `anchor` of the parent, its pivot at `pivot`.
RectTransform& Place(Node& node, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
  auto& rect = node.AddBehaviour<RectTransform>();
  rect.Place(anchor, pivot, position, size);
  return rect;
}

RectTransform& Fill(Node& node, Vec2 insetMin = {}, Vec2 insetMax = {}) {
  auto& rect = node.AddBehaviour<RectTransform>();
  rect.Stretch({0, 0}, {1, 1}, insetMin, insetMax);
  return rect;
}

UiImage& Rounded(Node& node, Color color, bool blocksPresses = false) {
  auto& image = node.AddBehaviour<UiImage>();
  image.sprite = RoundSprite();
  image.border = kRoundBorder;
  image.color = color;
  image.raycastTarget = blocksPresses;
  return image;
}

UiText& Label(Node& node, std::string text, float size, Color color, HAlign align = HAlign::Center) {
  auto& label = node.AddBehaviour<UiText>();
  label.text = std::move(text);
  label.fontSize = size;
  label.color = color;
  label.alignment = align;
  label.sprites = UiSprites();
  label.shrinkToFit = true;  // a label: one line that fits its box
  return label;
}

/// A tint that never changes: for surfaces that take presses only so nothing behind them does.
ButtonColors SteadyColors() {
  ButtonColors c;
  c.highlighted = c.pressed = c.normal;
  return c;
}

/// A press-taking surface (a background, a box): a Button and the marker that keeps its presses
/// away from the spinner.
Button& PressSurface(Node& node, ButtonColors colors) {
  auto& button = node.AddBehaviour<Button>();
  button.colors = colors;
  node.AddBehaviour<ButtonPressed>();
  return button;
}

/// A rounded button along the bottom of a box, `x` from its centre, with a label "<name>Label".
Node& BoxButton(Node& box, const char* name, const std::string& label, Color color, float x) {
  Node& node = Child(box, name);
  Place(node, {0.5f, 0}, {0.5f, 0}, {x, kButtonY}, kButtonSize);
  Rounded(node, color, true);
  PressSurface(node, ButtonColors{});
  Node& text = node.CreateChild(std::string(name) + "Label");
  Fill(text, {16, 0}, {-16, 0});
  Label(text, label, kLabelSize, Color::White());
  return node;
}

/// A text block of the box from `top` below its top edge, `height` tall.
UiText& BoxText(Node& box, const char* name, std::string text, float top, float height, float size) {
  Node& node = Child(box, name);
  Place(node, {0.5f, 1}, {0.5f, 1}, {0, -top}, {kBoxWidth - 100, height});
  UiText& body = Label(node, std::move(text), size, kInk);
  body.shrinkToFit = false;  // a message: it wraps over the lines of its block
  return body;
}

/// The shape every panel template has: a full-screen dimmed background that takes presses and,
/// as its first child, the dialog box (`boxHeight` tall, centred), which swallows its own presses.
Node& PanelFrame(Node& root, float boxHeight) {
  Fill(root);
  auto& dim = root.AddBehaviour<UiImage>();
  dim.color = kDim;
  PressSurface(root, SteadyColors());
  Node& box = Child(root, "box");
  Place(box, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kBoxWidth, boxHeight});
  Rounded(box, kBoxColor, true);
  PressSurface(box, SteadyColors());
  return box;
}

// --- popup templates ---------------------------------------------------------------------

void BuildMessagePanel(Node& root) {
  Node& box = PanelFrame(root, 520);
  BoxText(box, "popupText", "", 60, 260, kBodySize);  // child 0
  BoxButton(box, "closeButton", "OK", kGo, 0);        // child 1
}

void BuildQuestionPanel(Node& root) {
  Node& box = PanelFrame(root, 560);
  BoxText(box, "callbackText", "", 60, 300, kBodySize);              // child 0
  BoxButton(box, "cancelButton", "Cancel", kStop, -200);             // child 1
  BoxButton(box, "confirmButton", "<sprite=2> Watch Ad", kGo, 200);  // child 2
}

void BuildLoaderPanel(Node& root) {
  Node& box = PanelFrame(root, 420);
  Node& icon = Child(box, "loaderIcon");  // child 0
  auto& iconRect = Place(icon, {0.5f, 1}, {0.5f, 0.5f}, {0, -130}, {140, 140});
  auto& ring = icon.AddBehaviour<UiImage>();
  ring.sprite = LoaderSprite();
  ring.color = kGo;
  ring.raycastTarget = false;
  // One turn a second, in real time, so it turns while the game is paused too; it stops with the panel.
  if (auto* tweens = root.GetWorld().Find<TweenManager>())
    RotateTo(*tweens, iconRect, -360, 1).SetEase(Ease::Linear).SetLoops(-1).SetUpdate(true);
  BoxText(box, "loaderText", "", 250, 120, kBodySize);  // child 1
}

void BuildConsentPanel(Node& root) {
  Node& box = PanelFrame(root, 900);
  BoxText(box, "gdprTitle", "Your privacy", 50, 90, kTitleSize);  // child 0
  BoxText(box, "gdprText",                                        // child 1
          "Spinfall records how your matches go to make the game better, and offers videos you can choose to "
          "watch for rewards. Do you agree to this use of data about how you play?<br><br>You can play either "
          "way.",
          170, 480, 42);
  BoxButton(box, "acceptButton", "Accept", kGo, 200);       // child 2
  BoxButton(box, "declineButton", "Decline", kStop, -200);  // child 3
}

// --- win-streak displays -------------------------------------------------------------------

constexpr Vec2 kBannerSize{760, 220};
constexpr Vec2 kStatsSize{760, 280};
constexpr Vec2 kBarSize{640, 36};

/// A bar's track: a dark rounded strip `y` from the display's centre.
Node& Track(Node& display, const char* name, float y) {
  Node& track = Child(display, name);
  Place(track, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, kBarSize);
  Rounded(track, kTrack);
  return track;
}

UiText& DisplayLine(Node& display, const char* name, float y, float size) {
  Node& node = Child(display, name);
  Place(node, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {kBarSize.x, size * 1.3f});
  UiText& line = Label(node, "", size, Color::White());
  line.outlineWidth = 2;
  line.outlineColor = Color{0, 0, 0, 0.5f};
  return line;
}

WinStreak& BuildBanner(Node& parent) {
  Node& node = Child(parent, "winStreakRect");
  Place(node, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kBannerSize);
  Rounded(node, kBannerGround);
  auto& display = node.AddBehaviour<WinStreak>();
  display.winPrefix = "WIN STREAK: ";
  display.bestPrefix = "BEST: ";
  display.winStreakText = &DisplayLine(node, "winStreakText", 58, 56);
  Node& track = Track(node, "winStreakBar", -6);
  Node& fill = Child(track, "winStreakImage");
  Fill(fill, {4, 4}, {-4, -4});
  auto& bar = fill.AddBehaviour<UiImage>();  // a plain image: fills are for images that are not sliced
  bar.color = kGold;
  bar.fillMethod = UiFillMethod::Horizontal;
  bar.fillAmount = 0;
  bar.raycastTarget = false;
  display.winStreakImage = &bar;
  display.highestWinStreakText = &DisplayLine(node, "highestWinStreakText", -66, 40);
  display.Enable();
  return display;
}

WinStreak& BuildStats(Node& parent) {
  Node& node = Child(parent, "winStreakStats");
  Place(node, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kStatsSize);
  auto& display = node.AddBehaviour<WinStreak>();
  display.winPrefix = kCurrentStreakPrefix;
  display.bestPrefix = kBestStreakPrefix;
  display.winStreakText = &DisplayLine(node, "statsWinStreakText", 80, 52);
  Node& track = Track(node, "statsWinStreakSlider", 0);
  auto& slider = track.AddBehaviour<Slider>();
  slider.interactable = false;  // it shows the streak; the player does not set it
  Node& fill = Child(track, "statsWinStreakFill");
  auto& fillRect = fill.AddBehaviour<RectTransform>();
  fillRect.sizeDelta = {0, -8};  // the slider spans its anchors; it sits 4 units inside the track
  auto& bar = fill.AddBehaviour<UiImage>();
  bar.color = kGold;
  bar.raycastTarget = false;
  slider.fillRect = &fillRect;
  display.winStreakSlider = &slider;
  display.highestWinStreakText = &DisplayLine(node, "statsHighestWinStreakText", -80, 44);
  display.Enable();
  return display;
}

// --- lobby panel ----------------------------------------------------------------------------

constexpr int kLobbyPlayers = 8;
static_assert(kLobbyPlayers < kAvatarCount, "the player's own row takes an avatar no simulated player has");
constexpr int kLobbyColumns = 2;
constexpr Vec2 kLobbySize{960, 680};
constexpr float kLobbyTop = 150;  // below the top of the parent, clear of the heads-up display
constexpr float kAvatarSide = 84;
constexpr float kRowPitch = 100;
constexpr float kColumnPitch = 450;
constexpr float kNameSize = 38;

/// `count` different bot names in random order (fewer when the list is shorter).
std::vector<std::string> LobbyNames(Random& random, int count) {
  std::vector<std::string> pool = PlayerNames();
  if (pool.empty()) Log::Warn("Lobby: the bot names are not a list of texts; the rows show no names");
  std::vector<std::string> picked;
  while (static_cast<int>(picked.size()) < count && !pool.empty()) {
    auto at = pool.begin() + random.Below(static_cast<int>(pool.size()));
    picked.push_back(*at);
    pool.erase(at);
  }
  return picked;
}

/// Avatar numbers in random order, so each row shows a different face.
std::vector<int> AvatarOrder(Random& random) {
  std::vector<int> order;
  for (int i = 0; i < kAvatarCount; ++i) order.push_back(i);
  for (int i = kAvatarCount - 1; i > 0; --i)
    std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(random.Below(i + 1))]);
  return order;
}

UiImage& Avatar(Node& node, int avatar) {
  auto& image = node.AddBehaviour<UiImage>();
  image.SetSprite(AvatarSprites(), avatar);
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

void BuildUserRow(Node& panel, LobbyConnection& lobby, int avatar) {
  Node& row = Child(panel, "userRect");
  row.SetActive(false);
  Place(row, {0.5f, 0}, {0.5f, 0.5f}, {0, 24 + 55}, {880, 110});
  Rounded(row, kUserRowGround);
  Node& picture = Child(row, "userAvatar");
  Place(picture, {0, 0.5f}, {0, 0.5f}, {14, 0}, {kAvatarSide, kAvatarSide});
  Avatar(picture, avatar);
  Node& name = Child(row, "userNameText");
  Place(name, {0, 0.5f}, {0, 0.5f}, {120, 0}, {480, 70});
  lobby.userNameText = &Label(name, "", 44, kInk, HAlign::Left);
  Node& ready = Child(row, "userReadyText");
  Place(ready, {1, 0.5f}, {1, 0.5f}, {-30, 0}, {220, 70});
  Label(ready, "READY!", 44, kReady, HAlign::Right);
  lobby.userRect = &row;
}

}  // namespace

// --- builders ---------------------------------------------------------------------------------

Prefab MakeMessagePopupPrefab() { return Prefab{"popup", BuildMessagePanel}; }
Prefab MakeQuestionPopupPrefab() { return Prefab{"callbackPopup", BuildQuestionPanel}; }
Prefab MakeLoaderPrefab() { return Prefab{"loader", BuildLoaderPanel}; }
Prefab MakeConsentPopupPrefab() { return Prefab{"gdprPopup", BuildConsentPanel}; }

Popup& BuildPopups(Node& popupLayer) {
  auto& popup = popupLayer.CreateChild("popupManager").AddBehaviour<Popup>();
  popup.canvas = &popupLayer;
  popup.popupPrefab = MakeMessagePopupPrefab();
  popup.callbackPopupPrefab = MakeQuestionPopupPrefab();
  popup.loaderPrefab = MakeLoaderPrefab();
  popup.gdprPopupPrefab = MakeConsentPopupPrefab();
  return popup;
}

WinStreakBanners BuildWinStreak(Node& parent) {
  return WinStreakBanners{BuildBanner(parent), BuildStats(parent)};
}

WinStreak& BuildWinStreakBanner(Node& parent) { return BuildBanner(parent); }

Node& BuildLobbyPanel(Node& parent) {
  Node& panel = Child(parent, "connectionPanel");
  panel.SetActive(false);  // nothing wakes before play shows it
  Place(panel, {0.5f, 1}, {0.5f, 1}, {0, -kLobbyTop}, kLobbySize);
  Rounded(panel, kLobbyGround);
  // The lobby only shows: presses go through it to the game.
  panel.AddBehaviour<CanvasGroup>().blocksRaycasts = false;
  auto& lobby = panel.AddBehaviour<LobbyConnection>();
  lobby.connectionPanel = &panel;

  Node& title = Child(panel, "connectionText");
  Place(title, {0.5f, 1}, {0.5f, 1}, {0, -28}, {900, 70});
  Label(title, "FINDING PLAYERS...", 48, Color::White());

  Random& random = parent.GetWorld().GetRandom();
  std::vector<std::string> names = LobbyNames(random, kLobbyPlayers);
  std::vector<int> avatars = AvatarOrder(random);
  for (int i = 0; i < kLobbyPlayers; ++i) {
    std::string index = std::to_string(i);
    Node& picture = panel.CreateChild("userImage" + index);
    picture.SetActive(false);
    float x = 50 + static_cast<float>(i % kLobbyColumns) * kColumnPitch;
    float y = -120 - static_cast<float>(i / kLobbyColumns) * kRowPitch;
    Place(picture, {0, 1}, {0, 1}, {x, y}, {kAvatarSide, kAvatarSide});
    lobby.userImages.push_back(&Avatar(picture, avatars[static_cast<size_t>(i)]));
    Node& name = picture.CreateChild("userName" + index);
    Place(name, {1, 0.5f}, {0, 0.5f}, {18, 0}, {320, 60});
    std::string shown =
        static_cast<size_t>(i) < names.size() ? PlayerNameMarkup(names[static_cast<size_t>(i)]) : "";
    Label(name, shown, kNameSize, Color::White(), HAlign::Left);
  }
  BuildUserRow(panel, lobby, avatars[kLobbyPlayers]);
  return panel;
}

}  // namespace sf
