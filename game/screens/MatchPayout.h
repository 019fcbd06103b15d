// MatchPayout: what a finished match pays. From the fallen bots and the
// player's kills it works out the coins (in single precision, as the game
// always has: 6 fallen bots and 2 kills on a death pay 62 coins, not 63) and
// from the kills and the match size the stars (0 to 3). It credits the coins
// to the wallet, which animates the coin counter, and adds the stars to the
// saved "Stars" total. The end screens reach it through the world as
// MatchRewards while it lives; it also credits the coins of the x3 video and
// of the home screen's free-coins video. One lives in each game scene.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/screens/ScreenLinks.h"

namespace sf {

class MatchPayout final : public Behaviour, public MatchRewards {
 public:
  /// Coins of the death screen's reward per unit; the won screen pays twice this.
  static constexpr float kDeathMultiplier = 30;
  static constexpr float kWinMultiplier = 60;

  /// ((fallen bots + 1) x 0.2) x (kills + 1) x 30 on a death (60 on a win), each product in
  /// single precision, cut to a whole number and halved.
  static int RewardCoins(int deadBots, int kills, bool died);
  /// 3 stars for more than N - 6 kills, 2 for more than N - 7, 1 for more than N - 8, else 0.
  static int Stars(int kills, int numPlayers);

  // MatchRewards
  MatchReward CreditMatchReward(bool died, int kills) override;
  void CreditCoins(int coins) override;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace sf
