#include "game/match/MissionProgress.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/SettingsStore.h"
#include "game/match/GameManager.h"
#include "game/match/K.h"
#include "game/match/SavedNumbers.h"

namespace sf {

void MissionProgress::Load(const SettingsStore& prefs, int platforms) {
  missionId = ReadSaved(prefs, K::Prefs::MissionId);
  repetitveCount = missionId / (platforms + 1);
}

void MissionProgress::SetSpinnersPerMission(std::vector<int> spinnersPerMission) {
  numPlayers = std::move(spinnersPerMission);
  int bots = BotsOfMission();
  if (botsSpawned && bots != numEnemies) {
    // The bots of this match are on the platform already: the new values
    // count from the next match on.
    Log::Infof("Remote numPlayers changed during the match; this match keeps its {} bots", numEnemies);
  } else {
    numEnemies = bots;
  }
}

int MissionProgress::BotsForMission(const std::vector<int>& spinnersPerMission, int mission) {
  if (spinnersPerMission.empty()) return 0;
  int length = static_cast<int>(spinnersPerMission.size());
  if (mission > length) return spinnersPerMission.back();
  return spinnersPerMission[static_cast<size_t>(std::max(mission, 1) - 1)] - 1;
}

void MissionProgress::LimitBots(int room) { numEnemies = std::min(numEnemies, room); }

void MissionProgress::SetPlayersDead(int value) {
  playersDead_ = value;
  WinIfAllOut();
}

void MissionProgress::BotFell(Node* bot, GameState state) {
  // A bot that falls is out of the match whenever it falls, during the ready sequence too (in a
  // crowded arena one can be knocked off before play), and it counts once: otherwise the last
  // fall could never be reached and the match never won.
  if (std::any_of(fallenBots.begin(), fallenBots.end(),
                  [bot](const Handle<Node>& h) { return h.Get() == bot; }))
    return;
  fallenBots.emplace_back(bot);
  if (state == GameState::Start || state == GameState::Pause || state == GameState::Over) {
    SetPlayersDead(playersDead_ + 1);
  } else {
    ++playersDead_;  // before play the win waits for Start; after the win there is nothing to declare
  }
}

void MissionProgress::WinIfAllOut() const {
  if (playersDead_ >= numEnemies) GameManager::GameWon();
}

int MissionProgress::Advance(SettingsStore& prefs, Random& random, int currentPlatform, int platforms,
                             int platformColors) {
  int next = platforms <= 0 ? 0 : (currentPlatform + 1) % platforms;
  prefs.SetInt(K::Prefs::MissionId, SaturatingAdd(missionId, 1));
  prefs.SetInt(K::Prefs::Platform, next);
  prefs.SetInt(K::Prefs::PlatformColor, random.Below(std::max(1, platformColors)));
  return next;
}

}  // namespace sf
