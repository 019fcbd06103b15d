// GameOverOffer: which video offer the game-over screen makes. Skipping the
// level is offered on every second loss in a row (when a video is ready) and
// always after a revive was used this match; otherwise the revive is offered
// when a video is ready and the match paid something; else nothing but retry.
#pragma once

namespace sf {

enum class GameOverOffer { SkipLevel, Revive, None };

struct GameOverFacts {
  bool videoReady = false;
  int loseStreak = 0;  ///< the saved lose streak, this loss counted
  bool reviveUsed = false;
  int addCoins = 0;  ///< the reward of this match
};

GameOverOffer ChooseGameOverOffer(const GameOverFacts& facts);

}  // namespace sf
