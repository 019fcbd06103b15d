// The popups, the win-streak displays and the lobby panel of the game scene:
// what a scene file would hold for them. The lead's scene builder puts them
// on the game scene's canvas: BuildPopups on the popup layer (drawn over
// every screen), the two win-streak displays on the won screen and in the
// statistics panel, the lobby panel on the match screen. Every element has a
// camelCase name (the fields' names where the game's code has them), which
// is how the automation console finds it; docs/popups.md lists them all with
// the layout. Sizes are canvas units of the 1080 x 1920 reference.
#pragma once

#include "engine/core/World.h"

namespace sf {

class LobbyConnection;
class Popup;
class WinStreak;

/// The two win-streak displays; both start as built (active, empty bars).
struct WinStreakBanners {
  WinStreak& banner;  ///< the won screen's banner, on node "winStreakRect" (a fill image)
  WinStreak& stats;   ///< the statistics panel's display, on node "winStreakStats" (a slider)
};

/// The message panel: box children "popupText", "closeButton".
Prefab MakeMessagePopupPrefab();
/// The question panel: box children "callbackText", "cancelButton", "confirmButton".
Prefab MakeQuestionPopupPrefab();
/// The loading panel: box children "loaderIcon" (turning), "loaderText".
Prefab MakeLoaderPrefab();
/// The consent dialog: box children "gdprTitle", "gdprText", "acceptButton", "declineButton".
Prefab MakeConsentPopupPrefab();

/// The "popupManager" node under the layer with the Popup, its templates and the layer as its
/// canvas. The coin-offer screen's template (buyCoinsPrefab) is the coin offers' own; the scene
/// sets it.
Popup& BuildPopups(Node& popupLayer);
/// Both win-streak displays under `parent`, centred; the scene moves each where it belongs.
WinStreakBanners BuildWinStreak(Node& parent);
/// The won screen's banner alone (node "winStreakRect"), filling `parent`.
WinStreak& BuildWinStreakBanner(Node& parent);
/// The lobby's "connectionPanel" under `parent`, hung from its top, inactive until play shows it;
/// it carries the LobbyConnection. Eight simulated players are picked from the bot names.
Node& BuildLobbyPanel(Node& parent);

}  // namespace sf
