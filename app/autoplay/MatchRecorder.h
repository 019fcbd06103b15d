// MatchRecorder: what the balance lab wants to know of one match, read from
// the game as it plays: every fall with its time, who knocked whom (from the
// kill feed's rows as they are posted) and where the victim was when it was
// declared out (its OutSpot, read as its row appears), and once a second the
// share of the live bots that the main camera shows.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace sf {

class App;
class KillFeedRow;
class SpinnerScript;

/// Where a spinner was when it was declared out, as the lab counts it.
enum class FallPlace {
  Unknown,      ///< the game kept no out spot for the victim (or the victim was not found)
  OnPlatform,   ///< still on the platform's top: a false out
  OffPlatform,  ///< past the rim, over a hole or below the top
  Blast,        ///< blown up by a hazard, wherever it stood
};

struct Fall {
  static constexpr const char* kPlayer = "player";  ///< how a fall names the player's spinner

  double at = 0;       ///< game seconds after play began
  std::string killer;  ///< kPlayer, a bot's name, or "Suicide" when nobody is credited
  std::string victim;  ///< kPlayer or a bot's name
  FallPlace place = FallPlace::Unknown;
};

class MatchRecorder {
 public:
  explicit MatchRecorder(App& app) : app_(app) {}
  /// Starts a new match's record.
  void Begin();
  /// Reads the frame that just ran, `sinceStart` game seconds after play began.
  void Frame(double sinceStart);

  const std::vector<Fall>& Falls() const { return falls_; }
  /// For each whole second of play: the share of the live bots on screen (-1 when none lived).
  const std::vector<float>& OnScreenShares() const { return shares_; }
  /// When the player's spinner fell, or -1.
  double PlayerFellAt() const;

 private:
  void ReadNewRows(double sinceStart);
  /// The spinner a row reports out: the player's when the row says so, else the bot of that name.
  const SpinnerScript* Victim(const KillFeedRow& row) const;
  FallPlace PlaceOf(const KillFeedRow& row) const;
  float OnScreenShare() const;

  App& app_;
  std::set<ObjectId> seenRows_;
  std::vector<Fall> falls_;
  std::vector<float> shares_;
};

}  // namespace sf
