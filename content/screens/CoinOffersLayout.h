// CoinOffersLayout: the coin-offer screen as a scene file would hold it, the
// template the popups open (Popup::buyCoinsPrefab). A dimmed full-screen
// background that closes the screen when tapped, and on it a box with the
// title, a "Close" button and one gold row per coin pack (at most
// kMaxCoinOfferRows): the coin amount on the left, the violet video button
// with the progress or the cooldown on the right. The rows are counted from
// the pack table when the screen opens; CoinOffersScreen on the root fills
// them. Names (for the automation console): the root "buyCoins", the box
// "coinOffersBox", the list "coinOffersList", row i (from 0)
// "coinOfferRow<i>" with "coinOfferAmount<i>" / "coinOfferAmountText<i>" and
// the video button "coinOfferVideo<i>" / "coinOfferProgress<i>".
#pragma once

#include <cstddef>

#include "engine/core/World.h"

namespace sf {

/// The most rows the box holds; a longer pack table shows its first packs.
inline constexpr size_t kMaxCoinOfferRows = 6;

/// The template of the coin-offer screen.
Prefab MakeCoinOffersPrefab();

}  // namespace sf
