// AutoplayRunner: plays matches headless as a player would: presses play,
// steers with the autopilot, and on the end screen retries or goes on to the
// next mission; prints one line per match and a summary. The same seed gives
// the same output. For the balance lab it can also play a plan: autopilot
// profiles taken in turn, missions chosen instead of climbed, and one CSV row
// per match with what the match recorder saw.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/autoplay/Autopilot.h"
#include "app/autoplay/MatchRecorder.h"
#include "app/autoplay/PilotProfile.h"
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
  // What the lab records besides
  std::string profile = "expert";
  int platform = 0;
  int bots = 0;
  double playerSurvival = 0;  ///< game seconds the player's spinner stayed up (the whole match on a win)
  std::vector<Fall> falls;
  std::vector<float> onScreen;   ///< per second of play, the share of live bots on screen (-1: none lived)
  bool nextSceneArrived = true;  ///< the reload after the match brought the next scene within its budget
};

/// How a run plays its matches; the default is the player's road: the expert, missions climbing.
struct AutoplayPlan {
  /// Taken in turn, one per match; with missions, every mission is played by each in turn.
  std::vector<PilotProfile> profiles{PilotProfile::Expert()};
  int missionFirst = 0, missionLast = 0;  ///< 0: the saved mission, climbing on wins
  int planOffset = 0;  ///< where in the plan this run's first match stands (the lab's jobs share one plan)
  std::ostream* records = nullptr;  ///< where the CSV rows go (with a header line first)
  uint64_t seed = 1;
};

class AutoplayRunner {
 public:
  AutoplayRunner(App& app, std::ostream& out, bool progressBar, AutoplayPlan plan = {});
  /// Plays `matches` matches; the records in order.
  std::vector<MatchRecord> Run(int matches);
  static std::string Line(const MatchRecord& r);
  static std::string Summary(const std::vector<MatchRecord>& records);

 private:
  MatchRecord PlayOne(int number);
  /// The mission the plan gives match `number` (1-based), or 0 to play the saved one.
  int PlannedMission(int number) const;
  /// The profile the plan gives match `number`.
  const PilotProfile& PlannedProfile(int number) const;
  /// Makes the next scene play match `number`'s planned mission.
  void PlanMission(int number);
  /// Accepts the consent question when its dialog is up, as a player does before playing.
  void AnswerConsent();
  /// Steps until the scene that replaces the one of `ended`'s game manager has started; false when
  /// it did not within the scene change's frame budget.
  bool WaitForNextScene(ObjectId ended);
  void DrawProgress(int done, int total);
  App& app_;
  std::ostream& out_;
  bool progressBar_;
  AutoplayPlan plan_;
  Autopilot pilot_;
  MatchRecorder recorder_;
};

}  // namespace sf
