#include "game/screens/MatchPayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/World.h"
#include "engine/storage/SettingsStore.h"
#include "game/combat/PlayersSpawner.h"
#include "game/match/K.h"
#include "game/match/MatchLinks.h"
#include "game/match/SavedNumbers.h"

namespace sf {

namespace {
constexpr float kPerFallenBot = 0.2f;
}  // namespace

int MatchPayout::RewardCoins(int deadBots, int kills, bool died) {
  // Each product is rounded to single precision on its own: that is what
  // makes 6 fallen bots and 2 kills on a death 125.99999 rather than 126.
  float fallen = (static_cast<float>(deadBots) + 1) * kPerFallenBot;
  float withKills = fallen * (static_cast<float>(kills) + 1);
  float raw = withKills * (died ? kDeathMultiplier : kWinMultiplier);
  float whole = std::trunc(raw);
  // Counts come from the match and stay small; a bound keeps a broken count from overflowing.
  constexpr float kLargest = static_cast<float>(std::numeric_limits<int>::max() / 2);
  return static_cast<int>(std::clamp(whole, -kLargest, kLargest)) / 2;
}

int MatchPayout::Stars(int kills, int numPlayers) {
  if (kills > numPlayers - 6) return 3;
  if (kills > numPlayers - 7) return 2;
  if (kills > numPlayers - 8) return 1;
  return 0;
}

MatchReward MatchPayout::CreditMatchReward(bool died, int kills) {
  MatchReward reward;
  reward.stars = Stars(kills, PlayersSpawner::GetNumPlayers());
  AddToSaved(Prefs(GetWorld()), K::Prefs::Stars, reward.stars);
  reward.coins = RewardCoins(PlayersSpawner::GetDeadPlayers(), kills, died);
  PlayersSpawner::AddCoins(reward.coins);
  return reward;
}

void MatchPayout::CreditCoins(int coins) { PlayersSpawner::AddCoins(coins); }

void MatchPayout::Awake() { GetWorld().Provide<MatchRewards>(*this, static_cast<MatchRewards*>(this)); }

void MatchPayout::OnDestroy() { GetWorld().Withdraw<MatchRewards>(*this); }

}  // namespace sf
