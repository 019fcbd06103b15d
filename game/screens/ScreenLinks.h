// The parts of the screens that other screens call into: the coin side of the
// end screens (the match reward and crediting coins to the wallet). Its owner
// provides it to the world (World::Provide) while it lives; the screens look
// it up when they need it, so a missing part is simply skipped: no rewards as
// a reward of nothing. What the screens ask of the lower folders (whether a
// video is ready, the skin shop) is declared there, in game/match/MatchLinks.h.
#pragma once

namespace sf {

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

}  // namespace sf
