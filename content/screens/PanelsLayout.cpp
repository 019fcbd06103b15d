/*
 * Builds the settings and statistics panels from one shared frame and leaves in UIManager what it
 * needs to run them: the panel roots, the icon images with their on and off pictures, and a
 * callback that replays the streak display. BuildPanel makes the frame and hides it, then the
 * public builder fills the box it returns.
 */
#include "content/screens/PanelsLayout.h"

#include "content/screens/ScreenWidgets.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/screens/UIManager.h"
#include "game/screens/WinStreak.h"

namespace sf {

namespace {
using namespace anchors;

/// The hidden panel, its dimmer, its box with a title and the close cross; returns the box.
Node& BuildPanel(Node& canvas, const char* name, const char* title, const char* closeName, Vec2 size) {
  RectTransform& root = AddFill(canvas, name);
  // Added before the box, so the dimmer lies behind it and the box's own buttons stay within
  // reach.
  AddDimmer(root.GetNode());
  UiImage& box = AddBox(root.GetNode(), std::string(name) + "Box", palette::kPanel, {kCenter, {0, 60}, size});
  AddText(box.GetNode(), std::string(name) + "Title", title, 84, {kTop, {0, -80}, {size.x - 200, 110}});
  Button& close = AddButton(box.GetNode(), closeName, palette::kQuiet,
                            {kTopRight, {-24, -24}, {110, 110}, {1, 1}}, "", 0);
  AddIcon(close.GetNode(), std::string(closeName) + "Icon", CloseIcon(), {kCenter, {}, {70, 70}});
  root.GetNode().SetActive(false);
  // Callers get the box, since their content goes there, and reach the hidden root as
  // box.Parent(). A layer put between the two would hand UIManager the wrong node as the panel.
  return box.GetNode();
}
}  // namespace

void BuildSettingsPanel(Node& canvas, UIManager& ui) {
  Node& box = BuildPanel(canvas, "settingsPanel", "SETTINGS", "closeSettingsButton", {860, 560});
  struct Switch {
    const char* button;
    const char* icon;
    float x;
    bool control;
  };
  for (const Switch& s :
       {Switch{"vibrateButton", "vibrateImage", -250, true}, Switch{"soundButton", "soundImage", 0, true},
        Switch{"musicBadge", "musicImage", 250, false}}) {
    // At 200 wide and 250 apart the three plates have gaps of 50, and the row of 700 leaves 80
    // free on either side of the 860-wide box.
    Spot spot{kCenter, {s.x, -60}, {200, 200}};
    Node* holder = nullptr;
    if (s.control) {
      holder = &AddButton(box, s.button, palette::kVideo, spot, "", 0).GetNode();
    } else {
      UiImage& badge = AddBox(box, s.button, palette::kQuiet, spot);
      badge.raycastTarget = false;
      holder = &badge.GetNode();
    }
    UiImage& icon = AddIcon(*holder, s.icon, nullptr, {kCenter, {}, {140, 140}});
    icon.raycastTarget = false;
    // One side is made a std::string so that the texts are compared; two const char pointers would
    // compare addresses.
    if (s.icon == std::string("vibrateImage")) ui.vibrateImage = &icon;
    if (s.icon == std::string("soundImage")) ui.soundImage = &icon;
    if (s.icon == std::string("musicImage")) ui.musicImage = &icon;
  }
  ui.vibrateOn = VibrateIcon(true);
  ui.vibrateOff = VibrateIcon(false);
  ui.soundOn = SoundIcon(true);
  ui.soundOff = SoundIcon(false);
  ui.musicOn = MusicIcon(true);
  ui.musicOff = MusicIcon(false);
  ui.settingsPanel = box.Parent();
}

void BuildStatsPanel(Node& canvas, UIManager& ui) {
  Node& box = BuildPanel(canvas, "leaderboardPanel", "STATISTICS", "closeLeaderboardButton", {860, 640});
  UiText& current = AddText(box, "leaderboardWinStreakText", "", 72, {kCenter, {0, 90}, {760, 100}});
  UiText& best = AddText(box, "leaderboardBestStreakText", "", 60, {kCenter, {0, -20}, {760, 90}});
  best.color = palette::kHighlight;
  UiImage& fill =
      AddFillBar(box, "leaderboardStreakTrack", "leaderboardStreakBar", {kCenter, {0, -150}, {680, 60}}, 8);
  // The panel's streak counts up and its bar fills each time the panel opens.
  auto& streak = box.AddBehaviour<WinStreak>();
  streak.winPrefix = kCurrentStreakPrefix;
  streak.bestPrefix = kBestStreakPrefix;
  streak.winStreakText = &current;
  streak.highestWinStreakText = &best;
  streak.winStreakImage = &fill;
  // The callback is stored in UIManager and may be called after the display is gone, so it holds a
  // Handle and does nothing when Get returns null.
  Handle<WinStreak> shown(&streak);
  ui.animateLeaderboard = [shown] {
    if (WinStreak* s = shown.Get()) s->Animate();
  };
  ui.leaderboardPanel = box.Parent();
}

}  // namespace sf
