/*
 * Lays out the home screen's controls on the canvas and stores most of them in UIManager. Each
 * control gets a home place and an away place, which AwayFromHome turns into the list of places
 * that SlideWithState follows. Some controls are also inactive from the start, so the right state
 * alone does not show them: their nodes must be switched on as well.
 */
#include "content/screens/HomeScreenLayout.h"

#include <string>

#include "content/screens/ScreenWidgets.h"
#include "content/sprites/UiSprites.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/combat/Blinker.h"
#include "game/screens/NameField.h"
#include "game/screens/UIManager.h"

namespace sf {

namespace {
using namespace anchors;

constexpr Vec2 kPlayAt{0, 270};
constexpr Vec2 kArrowSize{170, 170};
constexpr float kArrowX = 400, kArrowY = -40;
constexpr Vec2 kBuySize{420, 170};
// The purchase buttons are centred at -225 and 225; at 420 wide that leaves a gap of 30 between
// them.
constexpr float kBuyY = 520, kBuyX = 225;
// Must clear the tallest button that uses it: play is 210 high, so its top edge ends at -295.
constexpr float kOffBottom = -400;  // below the bottom edge of any screen

void BuildPlayButton(Node& canvas, UIManager& ui) {
  Button& play = AddButton(canvas, "playButton", palette::kPlay, {kBottom, kPlayAt, {640, 210}}, "PLAY", 110);
  SlideWithState(play.GetNode(), AwayFromHome(kPlayAt, {0, kOffBottom}), true);
  ui.playButton = &play;
}

void BuildArrows(Node& canvas, UIManager& ui) {
  for (bool right : {false, true}) {
    float x = right ? kArrowX : -kArrowX;
    Button& arrow = AddButton(canvas, right ? "arrowRightRect" : "arrowLeftRect", palette::kPill,
                              {kCenter, {x, kArrowY}, kArrowSize}, "", 0);
    AddIcon(arrow.GetNode(), right ? "arrowRightIcon" : "arrowLeftIcon", ArrowIcon(right),
            {kCenter, {}, {110, 110}});
    // Scaling x keeps its sign, so each arrow leaves by its own side: -400 goes to -1000 and 400
    // to 1000.
    SlideWithState(arrow.GetNode(), AwayFromHome({x, kArrowY}, {x * 2.5f, kArrowY}), true);
    auto* rect = arrow.GetNode().GetBehaviour<RectTransform>();
    if (right) {
      // Pulses only while the one-time hint is up.
      arrow.GetNode().AddBehaviour<Blinker>().SetEnabled(false);
      ui.arrowRightRect = rect;
    } else {
      ui.arrowLeftRect = rect;
    }
  }
  // Works out at (300, 120), just above the right arrow: the hint's lower edge is at 55 and the
  // arrow's upper edge at 45. Moving the arrow constants moves the hint along.
  Vec2 hintAt{kArrowX - 100, kArrowY + 160};
  UiText& hint = AddText(canvas, "changeSpinnerText", "TAP TO CHANGE", 50, {kCenter, hintAt, {380, 130}});
  hint.color = palette::kHighlight;
  hint.GetNode().SetActive(false);
  SlideWithState(hint.GetNode(), AwayFromHome(hintAt, {hintAt.x * 2.5f, hintAt.y}), true);
  // The node is stored, not the text, since being shown or hidden is a matter of the node's active
  // flag.
  ui.changeSpinnerText = &hint.GetNode();
}

void BuildPurchaseButtons(Node& canvas, UIManager& ui) {
  Vec2 coinAt{-kBuyX, kBuyY};
  Button& coin = AddButton(canvas, "buySpinnerCoinO", palette::kCoin, {kBottom, coinAt, kBuySize}, "", 0);
  UiText& price = AddText(coin.GetNode(), "buySpinnerCoinText", "<sprite=0> 0", 68, {});
  price.GetNode().GetBehaviour<RectTransform>()->Stretch();
  // The video badge: this purchase takes one video to top the wallet up.
  UiImage& badge = AddIcon(coin.GetNode(), "Ad", nullptr, {kTopRight, {-6, 16}, {84, 84}, {0.5f, 0.5f}});
  // The badge is centred near the button's upper right corner, so it sticks out 36 to the right
  // and 58 above. It starts hidden, apart from the button's own active flag.
  badge.SetSprite(UiSprites(), kVideoSprite);
  badge.raycastTarget = false;
  badge.GetNode().SetActive(false);
  ui.buySpinnerCoinO = &coin.GetNode();
  ui.buySpinnerCoinText = &price;
  ui.buySpinnerCoinBlink = &coin.GetNode().AddBehaviour<Blinker>();

  Vec2 tryAt{kBuyX, kBuyY};
  Button& tryIt =
      AddButton(canvas, "buySpinnerAdO", palette::kVideo, {kBottom, tryAt, kBuySize}, "<sprite=2> TRY", 68);
  ui.buySpinnerAdO = &tryIt.GetNode();
  ui.buySpinnerAdBlink = &tryIt.GetNode().AddBehaviour<Blinker>();

  // The home place is read back from the rectangle, so it stays the one given to AddButton above.
  // Keeping x makes each button drop straight down. Both start inactive, which leaves the choice
  // of showing either or both to UIManager.
  for (Node* node : {&coin.GetNode(), &tryIt.GetNode()}) {
    Vec2 home = node->GetBehaviour<RectTransform>()->anchoredPosition;
    SlideWithState(*node, AwayFromHome(home, {home.x, kOffBottom}), true);
    node->SetActive(false);
  }
}

void BuildNameField(Node& canvas, UIManager& ui) {
  Vec2 at{0, -350};
  UiImage& box = AddBox(canvas, "nameText", palette::kPill, {kTop, at, {560, 110}});
  auto& field = box.GetNode().AddBehaviour<NameField>();
  UiText& shown = AddText(box.GetNode(), "nameTextLabel", "", 60, {});
  // The name and the placeholder get the same 30 unit insets, which leaves 500 of the box's 560
  // for each, and they lie exactly over one another.
  shown.GetNode().GetBehaviour<RectTransform>()->Stretch({0, 0}, {1, 1}, {30, 0}, {-30, 0});
  UiText& placeholder = AddText(box.GetNode(), "nameTextPlaceholder", "YOUR NAME", 60, {});
  placeholder.GetNode().GetBehaviour<RectTransform>()->Stretch({0, 0}, {1, 1}, {30, 0}, {-30, 0});
  placeholder.color = Color{1, 1, 1, 0.45f};
  field.textComponent = &shown;
  field.placeholder = &placeholder;
  // The field hangs from the top edge, so a positive y is above the screen: at 300 the lower edge
  // of the 110 high box is 245 past the edge.
  SlideWithState(box.GetNode(), AwayFromHome(at, {at.x, 300}), true);
  ui.nameText = &field;
}

void BuildCornerButtons(Node& canvas, UIManager& ui) {
  struct Corner {
    const char* name;
    const char* icon;
    SpritePtr sprite;
    float y;
  };
  // A column under the level caption.
  for (const Corner& c : {Corner{"settingsButton", "settingsIcon", GearIcon(), -180},
                          Corner{"leaderboardButton", "leaderboardIcon", TrophyIcon(), -320}}) {
    // With the pivot at the upper left, this is the button's corner, not its middle. The first
    // button spans -180 to -300 and the second starts at -320, a gap of 20. No pointer goes to
    // UIManager, so later code has to find these two by their node names.
    Vec2 at{40, c.y};
    Button& button = AddButton(canvas, c.name, palette::kPill, {kTopLeft, at, {120, 120}, {0, 1}}, "", 0);
    AddIcon(button.GetNode(), c.icon, c.sprite, {kCenter, {}, {86, 86}});
    SlideWithState(button.GetNode(), AwayFromHome(at, {-300, c.y}), true);
  }

  // The pivot is the upper right corner: at home the button ends 40 inside the right edge, and at
  // x = 400 its left side is 100 beyond it. The label takes its number from kFreeCoinsForVideo, so
  // the text follows the constant.
  Vec2 freeAt{-40, -170};
  Button& freeCoins =
      AddButton(canvas, "addCoinByAdButton", palette::kVideo, {kTopRight, freeAt, {300, 100}, {1, 1}},
                "<sprite=2> +" + std::to_string(kFreeCoinsForVideo), 56);
  SlideWithState(freeCoins.GetNode(), AwayFromHome(freeAt, {400, freeAt.y}), true);
  ui.addCoinByAdButton = &freeCoins;
}
}  // namespace

// Meant to run once per canvas: a second call would point UIManager at the new controls and leave
// the first set on the canvas without an owner there.
void BuildHomeScreen(Node& canvas, UIManager& ui) {
  BuildArrows(canvas, ui);
  BuildPurchaseButtons(canvas, ui);
  BuildPlayButton(canvas, ui);
  BuildNameField(canvas, ui);
  BuildCornerButtons(canvas, ui);
}

}  // namespace sf
