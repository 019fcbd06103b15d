// AutoplayRunner: plays matches headless as a player would: presses play,
// steers with the autopilot, and on the end screen retries or goes on to the
// next mission; prints one line per match and a summary. The same seed gives
// the same output.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/autoplay/Autopilot.h"
#include "engine/core/Object.h"

namespace sf {

class App;

struct MatchRecord {
  int match = 0;
  int mission = 0;
  std::string result;  ///< "Won" or "Over"
  int kills = 0;
  int fallen = 0;
  double duration = 0;  ///< game seconds from Start to the end
};

class AutoplayRunner {
 public:
  AutoplayRunner(App& app, std::ostream& out, bool progressBar);
  /// Plays `matches` matches; the records in order.
  std::vector<MatchRecord> Run(int matches);
  static std::string Line(const MatchRecord& r);
  static std::string Summary(const std::vector<MatchRecord>& records);

 private:
  MatchRecord PlayOne(int number);
  /// Accepts the consent question when its dialog is up, as a player does before playing.
  void AnswerConsent();
  /// Steps until the scene that replaces the one of `ended`'s game manager has started (bounded).
  void WaitForNextScene(ObjectId ended);
  void DrawProgress(int done, int total);
  App& app_;
  std::ostream& out_;
  bool progressBar_;
  Autopilot pilot_;
};

}  // namespace sf
