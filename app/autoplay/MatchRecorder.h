// MatchRecorder: what the balance lab wants to know of one match, read from
// the game as it plays: every fall with its time and who knocked whom (from
// the kill feed's rows as they are posted), and once a second the share of
// the live bots that the main camera shows.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace sf {

class App;

struct Fall {
  double at = 0;       ///< game seconds after play began
  std::string killer;  ///< "player", a bot's name, or "Suicide" when nobody is credited
  std::string victim;  ///< "player" or a bot's name
};

class MatchRecorder {
 public:
  explicit MatchRecorder(App& app) : app_(app) {}
  /// Starts a new match's record; `playerName` is how the kill feed names the player.
  void Begin(std::string playerName);
  /// Reads the frame that just ran, `sinceStart` game seconds after play began.
  void Frame(double sinceStart);

  const std::vector<Fall>& Falls() const { return falls_; }
  /// For each whole second of play: the share of the live bots on screen (-1 when none lived).
  const std::vector<float>& OnScreenShares() const { return shares_; }
  /// When the player's spinner fell, or -1.
  double PlayerFellAt() const;

 private:
  void ReadNewRows(double sinceStart);
  float OnScreenShare() const;

  App& app_;
  std::string playerName_;
  std::set<ObjectId> seenRows_;
  std::vector<Fall> falls_;
  std::vector<float> shares_;
};

}  // namespace sf
