/*
 * Creates the match's on-screen nodes in code and leaves pointers in UIManager to the texts and
 * rects whose content or place changes later. BuildMatchHud calls the private builders in drawing
 * order, as a node added later lies over its earlier siblings. The coin counter and the kill
 * counter share the top right corner, and their two lists of slide positions are matched so that
 * they are not both in it.
 */
#include "content/screens/HudLayout.h"

#include "content/screens/DragHintLayout.h"
#include "content/screens/RivalArrowsLayout.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/screens/UIManager.h"

namespace sf {

namespace {
using namespace anchors;

void BuildCaption(Node& canvas, UIManager& ui) {
  UiImage& pill = AddBox(canvas, "levelPill", palette::kPill, {kTopLeft, {40, -40}, {360, 110}, {0, 1}});
  pill.raycastTarget = false;
  UiText& level = AddText(pill.GetNode(), "levelText", "LEVEL 1", 60, {});
  level.GetNode().GetBehaviour<RectTransform>()->Stretch();
  ui.levelText = &level;
}

void BuildCoinCounter(Node& canvas, UIManager& ui) {
  Vec2 at{-40, -40};
  Button& shop =
      AddButton(canvas, "coinShopButton", palette::kPill, {kTopRight, at, {380, 110}, {1, 1}}, "", 0);
  UiText& coins = AddText(shop.GetNode(), "coinsText", "<sprite=0> 0", 60, {});
  // Insets of 20 on the left and 80 on the right. The plus is 60 wide and 8 in from the edge, so
  // it takes 68 of those 80 and the right-aligned digits end short of it.
  coins.GetNode().GetBehaviour<RectTransform>()->Stretch({0, 0}, {1, 1}, {20, 0}, {-80, 0});
  coins.alignment = HAlign::Right;
  UiText& plus = AddText(shop.GetNode(), "coinShopPlus", "+", 70, {kTopRight, {-8, -6}, {60, 100}, {1, 1}});
  plus.color = palette::kHighlight;
  // The pivot is the right edge, so at x = -40 + 600 = 560 the left edge of the 380-wide pill lies
  // 180 past the side of the canvas.
  Vec2 away{at.x + 600, at.y};
  SlideWithState(shop.GetNode(), {at, away, away, at, at});
  ui.coinsText = &coins;
}

void BuildKillCounter(Node& canvas, UIManager& ui) {
  // Top right, where the coin counter is when there is no play.
  Vec2 at{-40, -40}, away{400, -40};
  UiImage& pill = AddBox(canvas, "killsPanel", palette::kPill, {kTopRight, away, {300, 110}, {1, 1}});
  pill.raycastTarget = false;
  AddText(pill.GetNode(), "killsLabel", "KILLS", 44, {{0, 0.5f}, {24, 0}, {150, 100}, {0, 0.5f}});
  UiText& count = AddText(pill.GetNode(), "killsText", "0", 72, {{1, 0.5f}, {-28, 0}, {120, 100}, {1, 0.5f}});
  count.alignment = HAlign::Right;
  count.color = palette::kHighlight;
  // The counterpart of the coin counter's list: in at the third entry, where that one is out. At
  // the second entry both are away, so a change to one list has to be checked against the other.
  SlideWithState(pill.GetNode(), {away, away, at, away, away});
  ui.killsText = &count;
}

void BuildBannerAndCountdown(Node& canvas, UIManager& ui) {
  // Parked below the screen: 230 tall, its top is at -1200 + 115 = -1085 from the centre, and the
  // 1920-high reference ends at -960.
  RectTransform& banner = AddRect(canvas, "readyGoRect", {kCenter, {0, -1200}, {900, 230}});
  UiText& word = AddText(banner.GetNode(), "readyGoText", "", 170, {});
  word.GetNode().GetBehaviour<RectTransform>()->Stretch();
  word.color = palette::kHighlight;
  ui.readyGoRect = &banner;
  ui.readyGoText = &word;

  RectTransform& timer = AddRect(canvas, "timerRect", {kCenter, {0, 120}, {320, 320}});
  UiText& digit = AddText(timer.GetNode(), "timerText", "", 260, {});
  digit.GetNode().GetBehaviour<RectTransform>()->Stretch();
  timer.GetNode().SetActive(false);
  ui.timerRect = &timer;
  ui.timerText = &digit;
}
}  // namespace

void BuildMatchHud(Node& canvas, UIManager& ui) {
  BuildRivalArrows(canvas);  // under the counters' texts
  BuildCaption(canvas, ui);
  BuildCoinCounter(canvas, ui);
  BuildKillCounter(canvas, ui);
  BuildDragHint(canvas);
  BuildBannerAndCountdown(canvas, ui);
}

void BuildCoinGainPopup(Node& canvas, UIManager& ui) {
  // Just under the counter and left of the home screen's free-coins button, so it never covers
  // the level caption (the row above has no room for a long amount).
  UiImage& back =
      AddBox(canvas, "addCoinsRectT", palette::kPlay, {kTopRight, {-350, -165}, {260, 92}, {1, 1}});
  back.borderScale = 0.5f;  // rounder than the other boxes: a pill
  back.raycastTarget = false;
  Node& popup = back.GetNode();
  UiText& gained = AddText(popup, "addCoinsText", "+ <sprite=0> 0", 50, {});
  gained.GetNode().GetBehaviour<RectTransform>()->Stretch();
  popup.SetActive(false);
  ui.addCoinsRectT = popup.GetBehaviour<RectTransform>();
  ui.addCoinsText = &gained;
}

}  // namespace sf
