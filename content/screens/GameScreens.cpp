#include "content/screens/GameScreens.h"

#include "content/screens/CoinOffersLayout.h"
#include "content/screens/EndScreensLayout.h"
#include "content/screens/HomeScreenLayout.h"
#include "content/screens/HudLayout.h"
#include "content/screens/PanelsLayout.h"
#include "content/screens/PopupsPrefab.h"
#include "content/screens/PrizeWheelLayout.h"
#include "content/screens/ScreenBindings.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "game/screens/Popup.h"
#include "game/screens/UIManager.h"
#include "game/screens/WinStreak.h"

namespace sf {

UIManager& BuildGameScreens(World& world) {
  Node& canvas = world.CreateNode("Canvas");
  AddScreenCanvas(canvas);
  canvas.AddBehaviour<UiEventSystem>();
  UIManager& ui = canvas.AddBehaviour<UIManager>();

  // Later siblings draw on top: the match around the spinner first, then the
  // home screen, the end screens, the panels, and the popups over them all.
  BuildMatchHud(canvas, ui);
  BuildHomeScreen(canvas, ui);
  BuildEndScreens(canvas, ui);
  BuildSettingsPanel(canvas, ui);
  BuildStatsPanel(canvas, ui);
  BindScreenControls(canvas, ui);
  // The parts with screens of their own: the prize wheel (its button on the home
  // screen, its panel over the screens), the lobby over the match, the won screen's
  // win-streak banner, and the popups (with the consent dialog) over everything.
  BuildPrizeWheel(canvas, canvas);
  ui.connectionPanelO = &BuildLobbyPanel(canvas);
  BuildCoinGainPopup(canvas, ui);  // over the end screens, the wheel and the lobby, under the popups
  ui.popupLayer = &AddFill(canvas, "popupLayer").GetNode();
  if (Node* slot = canvas.FindDeep("winStreakSlot")) {
    WinStreak& banner = BuildWinStreakBanner(*slot);
    ui.winStreakRect = banner.GetNode().GetBehaviour<RectTransform>();
    Handle<WinStreak> shown(&banner);
    ui.animateWinStreak = [shown] {
      if (WinStreak* s = shown.Get()) s->Animate();
    };
  }
  Popup& popup = BuildPopups(ui.PopupLayer());
  popup.buyCoinsPrefab = MakeCoinOffersPrefab();
  ui.openCoinOffers = [] { Popup::Coins(); };
  return ui;
}

}  // namespace sf
