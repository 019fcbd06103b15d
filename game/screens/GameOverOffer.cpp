/*
 * Picks the game-over offer from plain facts, testing the skip first: with a video ready, a streak
 * of 4 gives the skip even if coins were earned.
 */
#include "game/screens/GameOverOffer.h"

#include "game/match/K.h"

namespace sf {

GameOverOffer ChooseGameOverOffer(const GameOverFacts& facts) {
  bool streakWantsSkip = facts.loseStreak % K::SKIP_LEVEL_LOSE_STREAK == 0;
  if ((facts.videoReady && streakWantsSkip) || facts.reviveUsed) return GameOverOffer::SkipLevel;
  if (!facts.videoReady || facts.addCoins <= 0) return GameOverOffer::None;
  return GameOverOffer::Revive;
}

}  // namespace sf
