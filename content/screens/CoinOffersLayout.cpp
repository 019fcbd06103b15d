/*
 * Builds the coin-offer screen each time its template is instantiated. BuildScreen sizes the box
 * from the number of packs, has BuildRow fill the list, and adds CoinOffersScreen to the root once
 * all the nodes exist. The amount and progress texts are left empty here.
 */
#include "content/screens/CoinOffersLayout.h"

#include <algorithm>
#include <string>

#include "content/screens/ScreenWidgets.h"
#include "content/sprites/UiSprites.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/screens/CoinOffers.h"
#include "game/screens/CoinOffersScreen.h"

namespace sf {

namespace {
constexpr float kBoxWidth = 900;
constexpr float kTop = 250;  // title and close button above the first row
constexpr float kRowStep = 230;
constexpr float kRowHeight = 200;
constexpr float kBottom = 50;

void BuildRow(Node& list, size_t i) {
  std::string n = std::to_string(i);
  // Offsets go down from the list's top edge, hence the minus sign; half a row is added to reach
  // the row's middle. Row 0 sits at -100 and row 1 at -330, which leaves 30 between rows 200 high.
  float y = -(static_cast<float>(i) * kRowStep + kRowHeight / 2);
  Button& row =
      AddButton(list, "coinOfferRow" + n, palette::kCoin, {anchors::kTop, {0, y}, {820, kRowHeight}});
  Node& rowNode = row.GetNode();

  // Child 0: the amount, after a coin.
  RectTransform& amount =
      AddRect(rowNode, "coinOfferAmount" + n, {{0, 0.5f}, {40, 0}, {420, 150}, {0, 0.5f}});
  auto& coin = AddRect(amount.GetNode(), "coinOfferCoin" + n, {{0, 0.5f}, {0, 0}, {110, 110}, {0, 0.5f}})
                   .GetNode()
                   .AddBehaviour<UiImage>();
  coin.SetSprite(UiSprites(), kCoinSprite);
  coin.preserveAspect = true;
  // The coin lies over the row's button, so it is kept from catching the taps itself.
  coin.raycastTarget = false;
  UiText& amountText = AddText(amount.GetNode(), "coinOfferAmountText" + n, "", 72,
                               {{0, 0.5f}, {130, 0}, {300, 120}, {0, 0.5f}});
  amountText.alignment = HAlign::Left;

  // Child 1: the video button with the progress or the cooldown.
  Button& video =
      AddButton(rowNode, "coinOfferVideo" + n, palette::kVideo, {{1, 0.5f}, {-24, 0}, {300, 150}, {1, 0.5f}});
  UiText& progress = AddText(video.GetNode(), "coinOfferProgress" + n, "", 60, {});
  progress.GetNode().GetBehaviour<RectTransform>()->Stretch();
}

void BuildScreen(Node& root) {
  // The cap keeps the box from growing with a long table. Three packs give a height of 250 + 690 +
  // 50 = 990; an empty table gives 300 and a list without rows.
  size_t rows = std::min(CoinOffers::coinPacks.size(), kMaxCoinOfferRows);
  float height = kTop + static_cast<float>(rows) * kRowStep + kBottom;
  // The popups make the background tap close the screen.
  Node& boxNode = AddModalFrame(root, "coinOffersBox", {kBoxWidth, height}).GetNode();

  // Child 0 of the box: the list of rows (the screen finds them by position).
  RectTransform& list =
      AddRect(boxNode, "coinOffersList", {anchors::kTop, {0, -kTop}, {kBoxWidth, height - kTop}, {0.5f, 1}});
  // Rows are created in pack order, so a row's child index in the list equals its index in the
  // pack table. Any other child added to the list before them would shift that match.
  for (size_t i = 0; i < rows; ++i) BuildRow(list.GetNode(), i);

  AddText(boxNode, "coinOffersTitle", "FREE COINS", 80, {anchors::kTop, {0, -120}, {640, 110}});
  Button& close =
      AddButton(boxNode, "Close", palette::kQuiet, {anchors::kTopRight, {-30, -30}, {120, 120}, {1, 1}});
  auto& cross = AddFill(close.GetNode(), "closeIcon").GetNode().AddBehaviour<UiImage>();
  cross.sprite = CloseIcon();
  cross.preserveAspect = true;
  // The icon lies over the button and must leave the press to it.
  cross.raycastTarget = false;

  root.AddBehaviour<CoinOffersScreen>();
}
}  // namespace

Prefab MakeCoinOffersPrefab() { return Prefab{"buyCoins", BuildScreen}; }

}  // namespace sf
