/*
 * Supplies the popup templates, the two win-streak displays and the lobby panel. The templates
 * pair a root name with a builder function, and BuildPopups stores them in the Popup without
 * running those builders itself. The streak displays and the lobby are built at once: their nodes
 * are made first, then wired into the WinStreak or LobbyConnection that drives them. The lobby
 * also draws its names and faces from the world's Random while it is being built, so its cast is
 * fixed from then on.
 */
#include "content/screens/PopupsPrefab.h"

// Sections: popup templates - win-streak displays - lobby panel. Every piece
// is cut from the screens' widgets, in the screens' colours.

#include <string>
#include <vector>

#include "content/GameSceneLists.h"
#include "content/screens/Avatars.h"
#include "content/screens/PanelsLayout.h"
#include "content/screens/ScreenSprites.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTweens.h"
#include "game/match/PlayerNameMarkup.h"
#include "game/screens/LobbyConnection.h"
#include "game/screens/Popup.h"
#include "game/screens/WinStreak.h"

namespace sf {

namespace {

// --- popup templates ---------------------------------------------------------------------

using namespace anchors;

constexpr float kBoxWidth = 900;     // every box is this wide; the height is each template's
constexpr float kBlockWidth = 800;   // its texts, 50 in from either side
constexpr float kSideButtonX = 200;  // the two buttons either side of the middle of the box
constexpr float kBodySize = 46;
constexpr float kTitleSize = 60;

// The child numbers noted beside the calls here and in the next three builders come from the order
// in which things are added to the box. Swapping two calls, or adding something ahead of them,
// renumbers the children even though the picture may look the same.
void BuildMessagePanel(Node& root) {
  Node& box = AddModalFrame(root, "box", {kBoxWidth, 520}).GetNode();
  AddDialogText(box, "popupText", "", kBodySize, 60, {kBlockWidth, 260});  // child 0
  AddDialogButton(box, "closeButton", palette::kPlay, 0, "OK");            // child 1
}

void BuildQuestionPanel(Node& root) {
  Node& box = AddModalFrame(root, "box", {kBoxWidth, 560}).GetNode();
  AddDialogText(box, "callbackText", "", kBodySize, 60, {kBlockWidth, 300});                    // child 0
  AddDialogButton(box, "cancelButton", palette::kQuiet, -kSideButtonX, "Cancel");               // child 1
  AddDialogButton(box, "confirmButton", palette::kVideo, kSideButtonX, "<sprite=2> Watch Ad");  // child 2
}

void BuildLoaderPanel(Node& root) {
  Node& box = AddModalFrame(root, "box", {kBoxWidth, 420}).GetNode();
  UiImage& ring = AddIcon(box, "loaderIcon", LoaderIcon(), {kTop, {0, -130}, {140, 140}});  // child 0
  ring.color = palette::kPlay;
  // The ring is for show and takes no presses. If the world has no TweenManager, the panel is
  // still built complete and the ring just stands still.
  ring.raycastTarget = false;
  // One turn a second, in real time, so it turns while the game is paused too; it stops with the panel.
  if (auto* tweens = root.GetWorld().Find<TweenManager>())
    RotateTo(*tweens, *ring.GetNode().GetBehaviour<RectTransform>(), -360, 1)
        .SetEase(Ease::Linear)
        .SetLoops(-1)
        .SetUpdate(true);
  // Placed 250 down, clear of the ring above it, and added after the ring so that it is child 1.
  AddDialogText(box, "loaderText", "", kBodySize, 250, {kBlockWidth, 120});  // child 1
}

void BuildConsentPanel(Node& root) {
  Node& box = AddModalFrame(root, "box", {kBoxWidth, 900}).GetNode();
  AddDialogText(box, "gdprTitle", "Your privacy", kTitleSize, 50, {kBlockWidth, 90});  // child 0
  AddDialogText(
      box, "gdprText",  // child 1
      "Spinfall records how your matches go to make the game better, and offers videos you can choose "
      "to watch for rewards. Do you agree to this use of data about how you play?<br><br>You can play "
      "either way.",
      42, 170, {kBlockWidth, 480});
  // Child order and screen order differ here: Accept is added first as child 2 but stands on the
  // right, and Decline is child 3 on the left. In the question panel the left button comes first.
  AddDialogButton(box, "acceptButton", palette::kPlay, kSideButtonX, "Accept");      // child 2
  AddDialogButton(box, "declineButton", palette::kQuiet, -kSideButtonX, "Decline");  // child 3
}

// --- win-streak displays -------------------------------------------------------------------

constexpr Vec2 kBannerSize{760, 220};
// Taller than the banner because its lines sit further out: the upper one is centred at 80 and 52
// * 1.3 = 67.6 high, so it reaches about 114 of the 140 above the middle.
constexpr Vec2 kStatsSize{760, 280};
constexpr Vec2 kBarSize{640, 36};
// Free space between track and fill on each side: a 36-high bar gets a 28-high fill.
constexpr float kBarInset = 4;

// A centred line that starts empty, as wide as the bar. Its height is 1.3 times the letter size,
// so size 40 gets 52 units.
UiText& DisplayLine(Node& display, std::string name, float y, float size) {
  return AddText(display, std::move(name), "", size, {kCenter, {0, y}, {kBarSize.x, size * 1.3f}});
}

WinStreak& BuildBanner(Node& parent) {
  UiImage& plate = AddBox(parent, "winStreakRect", palette::kPill, {kCenter, {}, kBannerSize});
  plate.raycastTarget = false;
  Node& node = plate.GetNode();
  auto& display = node.AddBehaviour<WinStreak>();
  display.winPrefix = "WIN STREAK: ";
  display.bestPrefix = "BEST: ";
  display.winStreakText = &DisplayLine(node, "winStreakText", 58, 56);
  display.winStreakImage =
      &AddFillBar(node, "winStreakBar", "winStreakImage", {kCenter, {0, -6}, kBarSize}, kBarInset);
  display.highestWinStreakText = &DisplayLine(node, "highestWinStreakText", -66, 40);
  // Comes after the prefixes, texts and bar are set, so the display is complete when it is
  // enabled. BuildStats keeps the same order.
  display.Enable();
  return display;
}

// Shows the same streak as the banner but through a Slider in place of a fill image, so
// winStreakSlider is set here and winStreakImage is left alone. The prefixes are the ones the
// statistics panel uses, which keeps the two wordings alike.
WinStreak& BuildStats(Node& parent) {
  Node& node = AddRect(parent, "winStreakStats", {kCenter, {}, kStatsSize}).GetNode();
  auto& display = node.AddBehaviour<WinStreak>();
  display.winPrefix = kCurrentStreakPrefix;
  display.bestPrefix = kBestStreakPrefix;
  display.winStreakText = &DisplayLine(node, "statsWinStreakText", 80, 52);
  UiImage& track = AddBox(node, "statsWinStreakSlider", palette::kPill, {kCenter, {}, kBarSize});
  track.raycastTarget = false;
  auto& slider = track.GetNode().AddBehaviour<Slider>();
  slider.interactable = false;  // it shows the streak; the player does not set it
  Node& fill = track.GetNode().CreateChild("statsWinStreakFill");
  auto& fillRect = fill.AddBehaviour<RectTransform>();
  // With the anchors stretched over the track's height, sizeDelta is added to that height: 36 - 8
  // = 28, centred, leaves 4 above and below.
  fillRect.sizeDelta = {0, -2 * kBarInset};  // the slider spans its anchors; it sits inside the track
  auto& bar = fill.AddBehaviour<UiImage>();
  bar.color = palette::kPlay;
  bar.raycastTarget = false;
  slider.fillRect = &fillRect;
  display.winStreakSlider = &slider;
  display.highestWinStreakText = &DisplayLine(node, "statsHighestWinStreakText", -80, 44);
  display.Enable();
  return display;
}

// --- lobby panel ----------------------------------------------------------------------------

constexpr int kLobbyPlayers = 8;
// The shuffled avatar list is read at index kLobbyPlayers for the player's row, so with 8
// simulated players it needs at least 9 entries.
static_assert(kLobbyPlayers < kAvatarCount, "the player's own row takes an avatar no simulated player has");
constexpr int kLobbyColumns = 2;
// The height holds four rows and the player's own: the last row starts 420 down and ends at 504,
// while the player's plate starts at 680 - 134 = 546.
constexpr Vec2 kLobbySize{960, 680};
constexpr float kLobbyTop = 150;  // below the top of the parent, clear of the heads-up display
constexpr float kAvatarSide = 84;
constexpr float kRowPitch = 100;
// One entry is 84 of avatar, 18 of gap and 320 of name, 422 in total, so 28 stay free before the
// next column. The second column ends at 500 + 422 = 922 of 960.
constexpr float kColumnPitch = 450;
constexpr float kNameSize = 38;

/// `count` different bot names in random order (fewer when the list is shorter).
std::vector<std::string> LobbyNames(Random& random, int count) {
  // A copy of its own, because the loop below takes entries out of it.
  std::vector<std::string> pool = PlayerNames();
  if (pool.empty()) Log::Warn("Lobby: the bot names are not a list of texts; the rows show no names");
  std::vector<std::string> picked;
  // A drawn entry leaves the pool, so no entry is picked twice. The second condition ends the loop
  // when the list runs out, and it also keeps Below from being asked for a number out of zero.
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
  // A Fisher-Yates shuffle: going down from the last place, each place swaps with itself or an
  // earlier one. The bound is i + 1 so that a number can also stay where it is, which a fair
  // shuffle needs.
  for (int i = kAvatarCount - 1; i > 0; --i)
    std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(random.Below(i + 1))]);
  return order;
}

/// Face number `avatar`, as a rect of `parent` at `spot`.
UiImage& Avatar(Node& parent, std::string name, int avatar, const Spot& spot) {
  auto& image = AddRect(parent, std::move(name), spot).GetNode().AddBehaviour<UiImage>();
  image.SetSprite(AvatarSprites(), avatar);
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

void BuildUserRow(Node& panel, LobbyConnection& lobby, int avatar) {
  // The plate's centre is 24 + 55 = 79 above the panel's bottom: a margin of 24 plus half of its
  // height of 110.
  UiImage& plate = AddBox(panel, "userRect", palette::kHighlight, {kBottom, {0, 24 + 55}, {880, 110}});
  plate.raycastTarget = false;
  Node& row = plate.GetNode();
  // Hidden on its own, apart from the panel, so showing the panel does not yet show this row;
  // userRect is what LobbyConnection gets to switch it on.
  row.SetActive(false);
  Avatar(row, "userAvatar", avatar, {{0, 0.5f}, {14, 0}, {kAvatarSide, kAvatarSide}, {0, 0.5f}});
  UiText& name = AddText(row, "userNameText", "", 44, {{0, 0.5f}, {120, 0}, {480, 70}, {0, 0.5f}});
  name.alignment = HAlign::Left;
  lobby.userNameText = &name;
  UiText& ready = AddText(row, "userReadyText", "READY!", 44, {{1, 0.5f}, {-30, 0}, {220, 70}, {1, 0.5f}});
  ready.alignment = HAlign::Right;
  ready.color = palette::kPlay;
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
  // Braces evaluate from left to right, so the banner is created first and the statistics display
  // is the later sibling. Both sit at the centre of the parent until they are moved.
  return WinStreakBanners{BuildBanner(parent), BuildStats(parent)};
}

WinStreak& BuildWinStreakBanner(Node& parent) { return BuildBanner(parent); }

Node& BuildLobbyPanel(Node& parent) {
  UiImage& plate =
      AddBox(parent, "connectionPanel", palette::kPanel, {kTop, {0, -kLobbyTop}, kLobbySize, {0.5f, 1}});
  plate.raycastTarget = false;
  Node& panel = plate.GetNode();
  panel.SetActive(false);  // nothing wakes before play shows it
  // The lobby only shows: presses go through it to the game.
  panel.AddBehaviour<CanvasGroup>().blocksRaycasts = false;
  auto& lobby = panel.AddBehaviour<LobbyConnection>();
  lobby.connectionPanel = &panel;

  AddText(panel, "connectionText", "FINDING PLAYERS...", 48, {kTop, {0, -28}, {900, 70}, {0.5f, 1}});

  // Names and faces are drawn from the same Random, names first. Swapping the two calls, or
  // drawing from it in between, changes the lobby that a given state of the generator produces.
  Random& random = parent.GetWorld().GetRandom();
  std::vector<std::string> names = LobbyNames(random, kLobbyPlayers);
  std::vector<int> avatars = AvatarOrder(random);
  for (int i = 0; i < kLobbyPlayers; ++i) {
    std::string index = std::to_string(i);
    // Entries fill row by row: number 5 is in column 1 of row 2, so x = 50 + 450 = 500 and y =
    // -120 - 200 = -320.
    float x = 50 + static_cast<float>(i % kLobbyColumns) * kColumnPitch;
    float y = -120 - static_cast<float>(i / kLobbyColumns) * kRowPitch;
    UiImage& picture = Avatar(panel, "userImage" + index, avatars[static_cast<size_t>(i)],
                              {kTopLeft, {x, y}, {kAvatarSide, kAvatarSide}, {0, 1}});
    // The name is a child of the picture, so it is hidden with it and the two appear together.
    picture.GetNode().SetActive(false);
    lobby.userImages.push_back(&picture);
    // With too few names the remaining entries keep their picture and get an empty text, so
    // userImages has kLobbyPlayers entries whatever the list holds.
    std::string shown =
        static_cast<size_t>(i) < names.size() ? PlayerNameMarkup(names[static_cast<size_t>(i)]) : "";
    AddText(picture.GetNode(), "userName" + index, shown, kNameSize,
            {{1, 0.5f}, {18, 0}, {320, 60}, {0, 0.5f}})
        .alignment = HAlign::Left;
  }
  // The simulated players used places 0 to 7 of the shuffled order; place 8 is a face none of them
  // shows.
  BuildUserRow(panel, lobby, avatars[kLobbyPlayers]);
  return panel;
}

}  // namespace sf
