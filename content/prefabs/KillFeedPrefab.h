// The kill feed of the match screen: the row template (a row with its
// player's-kill decoration, hidden until a row of the player's own kill shows
// it) and the feed object with the canvas area that holds the rows.
#pragma once

#include "engine/core/World.h"

namespace sf {

/// The template of one kill feed row.
Prefab MakeKillFeedRowPrefab();
/// Creates the "KillFeed" node: the feed, its "Canvas" child (parent of the rows) and the row template.
void BuildKillFeed(World& world);

}  // namespace sf
