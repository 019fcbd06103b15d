// The kill feed of the match screen: the row template and the feed object
// with the area that holds the rows. A row is a rounded strip 860 x 84
// canvas units hung from the top of the feed area (rows stack 100 units
// apart): its content slides inside it and carries the background, the
// message and the player's-kill decoration (a gold outline, shown only on
// rows of the player's own kills). The feed area is a line across the
// canvas 220 units below its top, under the heads-up display's top bar.
// Element names: docs/popups.md.
#pragma once

#include "engine/core/World.h"

namespace sf {

class KillFeed;

/// The template of one kill feed row.
Prefab MakeKillFeedRowPrefab();
/// Creates the "KillFeed" node under `canvasParent` (a node of a UI canvas): the feed, its
/// "killFeedArea" child (parent of the rows) and the row template.
KillFeed& BuildKillFeed(Node& canvasParent);
/// The same on a canvas of its own ("KillFeedCanvas", drawn below the screens' canvases).
void BuildKillFeed(World& world);

}  // namespace sf
