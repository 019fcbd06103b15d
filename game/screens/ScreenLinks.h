// The parts of the game the screens call into that live elsewhere: whether a
// rewarded video is ready (and word when one becomes ready), the coin side of
// the end screens (the match reward and crediting coins to the wallet) and
// the skin shop behind the home screen's arrows and buy buttons. Each owner
// provides its interface to the world (World::Provide) while it lives; the
// screens look it up when they need it, so a missing part is simply skipped:
// no video counts as none ready, no rewards as a reward of nothing, no shop
// as arrows and buy buttons that do nothing.
#pragma once

#include <functional>

#include "engine/core/EventList.h"

namespace sf {

/// Whether a rewarded video can be shown now, and who wants to hear when one becomes ready.
class VideoReadiness {
 public:
  virtual ~VideoReadiness() = default;
  virtual bool IsVideoReady() = 0;
  /// `listener(true)` runs each time a new video has become ready, `listener(false)` when the
  /// ready one was taken to be shown and none other is ready.
  virtual void AddReadyListener(ListenerKey key, std::function<void(bool)> listener) = 0;
  virtual void RemoveReadyListener(const ListenerKey& key) = 0;
};

/// What one finished match pays.
struct MatchReward {
  int coins = 0;  ///< credited to the wallet already
  int stars = 0;  ///< 0..3, added to the saved total already
};

/// The coin side of the end screens.
class MatchRewards {
 public:
  virtual ~MatchRewards() = default;
  /// Computes the reward of the match that just ended, credits it and saves the stars.
  virtual MatchReward CreditMatchReward(bool died, int kills) = 0;
  /// Credits coins to the wallet (which then tells the coin counter).
  virtual void CreditCoins(int coins) = 0;
};

/// The skin shop of the home screen.
class SkinShop {
 public:
  virtual ~SkinShop() = default;
  virtual void NextSpinner() = 0;
  virtual void PreviousSpinner() = 0;
  virtual void BuySpinner() = 0;  ///< with coins (topped up by one video when the margin allows)
  virtual void TrySpinner() = 0;  ///< the shown skin for one match, after a video
};

}  // namespace sf
