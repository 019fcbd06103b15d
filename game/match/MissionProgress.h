// MissionProgress: where the player stands and how the match is going. It reads
// the saved mission (and from it the repetition: how often the player has been
// round every platform), knows how many bots the mission brings from the remote
// "numPlayers" list, counts the bots that fall (each once) and declares the win
// when all of them are out, and saves the next mission, platform and platform
// colour when a match is won.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "game/match/GameState.h"

namespace sf {

class Random;
class SettingsStore;

class MissionProgress {
 public:
  int missionId = 1;
  int repetitveCount = 0;
  std::vector<int> numPlayers;  ///< spinners per mission (the player too), from the remote values
  int numEnemies = 0;           ///< the bots of this match
  bool botsSpawned = false;
  std::vector<Handle<Node>> fallenBots;  ///< the bots counted in playersDead, each once

  /// Reads the saved mission of a scene with `platforms` platforms.
  void Load(const SettingsStore& prefs, int platforms);
  /// Takes a new spinners-per-mission list; once the bots are on the platform the match keeps
  /// its bot count and the new one counts from the next match.
  void SetSpinnersPerMission(std::vector<int> spinnersPerMission);
  /// The bots the list gives `mission` (the last entry beyond its end; none for an empty list).
  static int BotsForMission(const std::vector<int>& spinnersPerMission, int mission);
  int BotsOfMission() const { return BotsForMission(numPlayers, missionId); }
  /// The match plays with at most `room` bots (what the platform has spots for).
  void LimitBots(int room);

  int playersDead() const { return playersDead_; }
  /// Raising it to the bot count declares the win.
  void SetPlayersDead(int value);
  /// Counts a fallen bot once; during play (or a pause, or over the revive offer) the last one
  /// declares the win, before play the win waits for Start.
  void BotFell(Node* bot, GameState state);
  /// Declares the win when every bot is out.
  void WinIfAllOut() const;

  /// Saves the next mission, the platform after `currentPlatform` of `platforms` and a random
  /// one of `platformColors` colours for it; answers the next platform.
  int Advance(SettingsStore& prefs, Random& random, int currentPlatform, int platforms, int platformColors);

 private:
  int playersDead_ = 0;
};

}  // namespace sf
