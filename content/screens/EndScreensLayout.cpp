/*
 * Builds the end screens' nodes in their waiting places and stores pointers to them in UIManager,
 * through which they are filled and moved later. Only the button row is given a slide that follows
 * the game state; the panels and the offer buttons get no motion here. Texts hold sample values
 * until they are set.
 */
#include "content/screens/EndScreensLayout.h"

#include <string>

#include "content/screens/ScreenWidgets.h"
#include "content/sprites/UiSprites.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/combat/Blinker.h"
#include "game/screens/UIManager.h"

namespace sf {

namespace {
using namespace anchors;

constexpr Vec2 kOffTop{0, 2000};
// Measured from the bottom edge to the middle of a button. The tallest part, the 350 unit revive
// ring, reaches 175 above that point and so still ends 25 below the edge.
constexpr Vec2 kBelowBottom{0, -200};
constexpr Vec2 kRowHidden{0, -1600};
constexpr Vec2 kRowForWin{0, -400};
// Relative to the row, not to the screen: with the row at kRowForWin the buttons stand at -400 -
// 293 = -693 from the centre, and with the row hidden at -1893.
constexpr float kRowButtonsY = -293;
// Two of them side by side at x = -200 and 200 keep a gap even while the x3 button pulses (scale 1.2).
constexpr Vec2 kRowButtonSize{330, 160};

void BuildGameOverPanel(Node& canvas, UIManager& ui) {
  RectTransform& panel = AddRect(canvas, "goRewardRect", {kCenter, kOffTop, {1000, 620}});
  AddBand(panel.GetNode(), 620);
  Node& p = panel.GetNode();
  UiText& reward =
      AddText(p, "levelBarAddedCoinText", "REWARD: <sprite=0> 0", 72, {kCenter, {0, 215}, {960, 110}});
  reward.color = palette::kHighlight;
  UiText& rank = AddText(p, "rankGOText", "RANK: 1", 110, {kCenter, {0, 0}, {960, 140}});
  UiText& streak = AddText(p, "gameOverWinStreakText", "WIN STREAK: 0", 56, {kCenter, {0, -72}, {960, 80}});
  streak.color = palette::kHighlight;
  // This text and the killer's below start inactive, so setting their words is not enough to show
  // them; their nodes must be switched on too.
  streak.GetNode().SetActive(false);
  UiText& killer = AddText(p, "killedByText", "KILLED BY: Suicide", 60, {kCenter, {0, -200}, {960, 90}});
  killer.GetNode().SetActive(false);
  ui.goRewardRect = &panel;
  ui.levelBarAddedCoinText = &reward;
  ui.rankGOText = &rank;
  ui.gameOverWinStreakText = &streak;
  ui.killedByText = &killer;
}

void BuildOfferButtons(Node& canvas, UIManager& ui) {
  Button& revive =
      AddButton(canvas, "reviveRect", palette::kPlay, {kBottom, kBelowBottom, {300, 300}}, "", 0);
  // The corner radius has to be half the button's 300 side, so 150 must change along with the
  // size.
  revive.GetNode().GetBehaviour<UiImage>()->borderScale = 150 / kRoundedBoxBorder;  // round: the corners meet
  // At 350 the ring stands 25 outside the button all round. As a child it moves with the button,
  // and with raycasts off it does not widen the area that takes presses.
  UiImage& ring = AddIcon(revive.GetNode(), "reviveTimerSlider", RingSprite(), {kCenter, {}, {350, 350}});
  ring.fillMethod = UiFillMethod::Radial360;
  ring.color = palette::kHighlight;
  ring.raycastTarget = false;
  AddText(revive.GetNode(), "reviveLabel", "<sprite=2><br>REVIVE", 64, {kCenter, {}, {300, 220}});
  ui.reviveRect = revive.GetNode().GetBehaviour<RectTransform>();
  ui.reviveTimerSlider = &ring;

  // All the offer buttons wait at the same point, so each needs a place of its own when it is
  // brought up.
  Button& skip = AddButton(canvas, "skipLevelRect", palette::kVideo, {kBottom, kBelowBottom, {620, 190}},
                           "<sprite=2> SKIP LEVEL", 70);
  ui.skipLevelRect = skip.GetNode().GetBehaviour<RectTransform>();

  Button& loseIt = AddButton(canvas, "looseItRect", palette::kQuiet, {kBottom, kBelowBottom, {440, 130}},
                             "NO, THANKS", 56);
  ui.looseItRect = loseIt.GetNode().GetBehaviour<RectTransform>();
}

void BuildButtonRow(Node& canvas, UIManager& ui) {
  // retryRect's grandparent (endButtons) is where a loss without an offer puts it.
  RectTransform& holder = AddRect(canvas, "endButtons", {kCenter, {}, {0, 0}});
  RectTransform& row = AddRect(holder.GetNode(), "endButtonRow", {kCenter, kRowHidden, {1000, 0}});
  // One place per state, in order; only the fourth, the win, raises the row. Moving the row
  // carries both buttons, whose own positions stay fixed within it.
  SlideWithState(row.GetNode(), {kRowHidden, kRowHidden, kRowHidden, kRowForWin, kRowHidden});

  Button& retry = AddButton(row.GetNode(), "retryRect", palette::kRetry,
                            {kCenter, {200, kRowButtonsY}, kRowButtonSize}, "RETRY", 72);
  ui.retryRect = retry.GetNode().GetBehaviour<RectTransform>();

  // Starts inactive in the middle of the row, where its 330 width would overlap retry at x = 200.
  // The gap described at kRowButtonSize holds only with the two at -200 and 200.
  Button& x3 = AddButton(row.GetNode(), "earnRewardRect", palette::kVideo,
                         {kCenter, {0, kRowButtonsY}, kRowButtonSize}, "", 0);
  UiText& amount = AddText(x3.GetNode(), "earnRewardText", "<sprite=0> 0", 66, {});
  amount.GetNode().GetBehaviour<RectTransform>()->Stretch({0, 0}, {1, 1}, {},
                                                          {-50, 0});  // room for the badge
  // The video badge sits inside the button's corner, clear of the streak banner above the row.
  UiImage& badge = AddIcon(x3.GetNode(), "earnRewardVideoIcon", nullptr, {kTopRight, {-42, -42}, {64, 64}});
  badge.SetSprite(UiSprites(), kVideoSprite);
  badge.raycastTarget = false;
  x3.GetNode().AddBehaviour<Blinker>();
  x3.GetNode().SetActive(false);
  ui.earnRewardRect = x3.GetNode().GetBehaviour<RectTransform>();
  ui.earnRewardText = &amount;
}

void BuildGameWonPanel(Node& canvas, UIManager& ui) {
  RectTransform& panel = AddRect(canvas, "gwRewardRect", {kCenter, kOffTop, {1000, 600}});
  AddBand(panel.GetNode(), 600);
  Node& p = panel.GetNode();
  UiText& title = AddText(p, "gwTitleText", "VICTORY!", 120, {kCenter, {0, 215}, {960, 150}});
  title.color = palette::kHighlight;
  // The stars stand at x = -210, 0 and 210, 30 apart at a width of 180. They are appended from
  // left to right, so starImages[i] is the i-th star. A second build on the same UIManager would
  // append three more.
  for (int i = 0; i < 3; ++i) {
    float x = 210.0f * static_cast<float>(i - 1);
    float y = i == 1 ? 70.0f : 45.0f;  // the middle star stands higher
    UiImage& slot =
        AddIcon(p, "starImage" + std::to_string(i), StarSprite(false), {kCenter, {x, y}, {180, 180}});
    slot.raycastTarget = false;
    ui.starImages.push_back(&slot);
  }
  // The slots start with the StarSprite(false) picture; the other one is kept here so that a slot
  // can change by swapping its sprite.
  ui.star = StarSprite(true);
  UiText& reward =
      AddText(p, "gwAddedCoinText", "REWARD: <sprite=0> 0", 72, {kCenter, {0, -100}, {960, 110}});
  ui.gwRewardRect = &panel;
  ui.gwAddedCoinText = &reward;
  // Where the win-streak banner goes (it is built by its own part and wired by the scene).
  // The banner is built 760 x 220; the slot shows it at 0.55 of that under the reward line.
  AddRect(p, "winStreakSlot", {kCenter, {0, -225}, {900, 120}}).GetNode().SetLocalScale({0.55f, 0.55f, 1});
}
}  // namespace

// No builder reads what another has stored, so the order matters only for drawing: later siblings
// draw on top, which puts the button row and the offer buttons over both panels.
void BuildEndScreens(Node& canvas, UIManager& ui) {
  BuildGameOverPanel(canvas, ui);
  BuildGameWonPanel(canvas, ui);
  BuildButtonRow(canvas, ui);
  BuildOfferButtons(canvas, ui);
}

}  // namespace sf
