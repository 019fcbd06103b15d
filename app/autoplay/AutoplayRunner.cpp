#include "app/autoplay/AutoplayRunner.h"

#include <fmt/format.h>

#include <algorithm>
#include <iostream>
#include <ostream>

#include "app/automation/FingerTap.h"
#include "app/automation/FrameBudget.h"
#include "app/autoplay/LabCsv.h"
#include "content/Scenes.h"
#include "engine/app/App.h"
#include "engine/ui/UiQuery.h"
#include "game/combat/PlayerScript.h"
#include "game/combat/PlayersSpawner.h"
#include "game/match/GameManager.h"
#include "game/match/K.h"
#include "game/screens/UIManager.h"

namespace sf {

namespace {
constexpr double kMatchLimit = 600;     // game seconds: a match that runs longer is called off
constexpr double kLeadIn = 2.3;         // game seconds from the play button to the start
constexpr double kEndScreenTime = 2.5;  // the end screen shows its reward before the next match
constexpr const char* kAcceptConsent = "acceptButton";  // the consent dialog's yes
}  // namespace

AutoplayRunner::AutoplayRunner(App& app, std::ostream& out, bool progressBar, AutoplayPlan plan)
    : app_(app),
      out_(out),
      progressBar_(progressBar),
      plan_(std::move(plan)),
      pilot_(app, plan_.profiles.empty() ? PilotProfile::Expert() : plan_.profiles.front(), plan_.seed),
      recorder_(app) {}

int AutoplayRunner::PlannedMission(int number) const {
  if (plan_.missionFirst <= 0 || plan_.missionLast < plan_.missionFirst) return 0;
  const int span = plan_.missionLast - plan_.missionFirst + 1;
  const int turn = plan_.planOffset + number - 1;
  const int profiles = std::max(1, static_cast<int>(plan_.profiles.size()));
  return plan_.missionFirst + (turn / profiles) % span;
}

const PilotProfile& AutoplayRunner::PlannedProfile(int number) const {
  if (plan_.profiles.empty()) return pilot_.Profile();
  return plan_.profiles[static_cast<size_t>(plan_.planOffset + number - 1) % plan_.profiles.size()];
}

void AutoplayRunner::PlanMission(int number) {
  if (int mission = PlannedMission(number); mission > 0) app_.Store().SetInt(K::Prefs::MissionId, mission);
}

MatchRecord AutoplayRunner::PlayOne(int number) {
  MatchRecord r;
  r.match = number;
  r.mission = PlayersSpawner::GetMissionId();
  pilot_.SetProfile(PlannedProfile(number));
  r.profile = pilot_.Profile().name;
  if (PlayersSpawner* s = PlayersSpawner::Instance()) r.platform = s->currentPlatform;
  // A player waits for the scene's entry to uncover the screen before touching it: the
  // transition's panel would take the autopilot's finger.
  WaitUntilUncovered(app_);
  // The play control: the ready sequence and the start of the match together.
  if (UIManager* ui = UIManager::Instance()) ui->PressPlay();
  double startedAt = -1;
  const Clock& clock = app_.GetWorld().GetClock();
  // Game time may stand still (a pause that never ends): the match is called off after the
  // frames its longest game time would take four times over.
  const int most = FrameBudget(app_, kLeadIn + kMatchLimit);
  for (int frame = 0; frame < most; ++frame) {
    GameState s = GameManager::GetGameState();
    if (s == GameState::Start && startedAt < 0) {
      startedAt = clock.Time();
      recorder_.Begin();
      if (PlayersSpawner* spawner = PlayersSpawner::Instance()) r.bots = spawner->numEnemies;
    }
    if (startedAt >= 0) recorder_.Frame(clock.Time() - startedAt);
    if (s == GameState::Won || s == GameState::Over) break;
    if (startedAt >= 0 && clock.Time() - startedAt > kMatchLimit) break;
    if (app_.QuitRequested()) break;
    pilot_.Steer();
    app_.Step();
  }
  pilot_.Release();
  GameState end = GameManager::GetGameState();
  r.result = end == GameState::Won ? "Won" : end == GameState::Over ? "Over" : "Unfinished";
  r.duration = startedAt >= 0 ? clock.Time() - startedAt : 0;
  r.fallen = PlayersSpawner::GetDeadPlayers();
  if (auto* s = PlayersSpawner::Instance())
    if (Node* p = s->playerSpawned.Get())
      if (auto* player = p->GetBehaviour<PlayerScript>()) r.kills = player->countKill;
  r.falls = recorder_.Falls();
  r.onScreen = recorder_.OnScreenShares();
  r.playerSurvival = recorder_.PlayerFellAt() >= 0 ? recorder_.PlayerFellAt() : r.duration;
  app_.RunGameTime(kEndScreenTime, FrameBudget(app_, kEndScreenTime));
  // Retry after a loss, the next mission after a win: both reload the game scene once its exit
  // transition has covered the screen.
  if (GameManager* gm = GameManager::Instance()) {
    ObjectId ended = gm->Id();
    PlanMission(number + 1);
    gm->Retry();
    r.nextSceneArrived = WaitForNextScene(ended);
  }
  return r;
}

bool AutoplayRunner::WaitForNextScene(ObjectId ended) {
  auto arrived = [ended] { return GameManager::Instance() && GameManager::Instance()->Id() != ended; };
  const int most = SceneChangeFrameBudget(app_);
  for (int frame = 0; frame < most && !arrived() && !app_.QuitRequested(); ++frame) app_.Step();
  if (!arrived()) return false;
  app_.Step();  // the new scene's objects start
  return true;
}

void AutoplayRunner::AnswerConsent() {
  // The dialog stands in front of everything until it is answered, and would take the
  // autopilot's finger for the whole run: a player taps Accept first.
  const Node* accept = FindUi(app_.GetWorld(), kAcceptConsent);
  if (!accept) return;
  WaitUntilUncovered(app_);
  UiSnapshot s = Describe(*accept);
  if (s.onScreen && s.reachableAtCenter) TapAt(app_, s.screenCenter);
}

std::vector<MatchRecord> AutoplayRunner::Run(int matches) {
  if (PlannedMission(1) > 0 && PlannedMission(1) != PlayersSpawner::GetMissionId()) {
    PlanMission(1);
    World& world = app_.GetWorld();
    world.Scenes().LoadScene(world.Scenes().ActiveScene().BuildIndex());
    app_.Step();  // the load happens at the end of this frame
    app_.Step();  // and the new scene's objects start in the next
  }
  AnswerConsent();
  std::vector<MatchRecord> records;
  if (plan_.records) *plan_.records << LabCsv::Header() << '\n';
  for (int i = 1; i <= matches && !app_.QuitRequested(); ++i) {
    records.push_back(PlayOne(i));
    if (plan_.records)
      *plan_.records << LabCsv::Row(records.back(), plan_.seed, app_.Config().frames) << std::endl;
    if (progressBar_) std::cerr << "\r\033[K";
    out_ << Line(records.back()) << std::endl;
    if (progressBar_) DrawProgress(i, matches);
    if (!records.back().nextSceneArrived && !app_.QuitRequested()) {
      // The next match would be played in the old scene, under the wrong mission: stop instead.
      std::cerr << "autoplay: the next match's scene did not arrive within " << SceneChangeFrameBudget(app_)
                << " frames; stopping after match " << i << std::endl;
      break;
    }
  }
  if (progressBar_) std::cerr << "\r\033[K" << std::flush;
  if (matches > 1) out_ << Summary(records) << std::endl;
  return records;
}

std::string AutoplayRunner::Line(const MatchRecord& r) {
  return fmt::format("match {} mission {} result {} kills {} fallen {} duration {:.1f}s", r.match, r.mission,
                     r.result, r.kills, r.fallen, r.duration);
}

std::string AutoplayRunner::Summary(const std::vector<MatchRecord>& records) {
  int wins = 0;
  double total = 0;
  for (const MatchRecord& r : records) {
    wins += r.result == "Won" ? 1 : 0;
    total += r.duration;
  }
  double n = records.empty() ? 1.0 : static_cast<double>(records.size());
  return fmt::format("summary matches {} wins {} win rate {:.1f}% mean duration {:.1f}s", records.size(),
                     wins, 100.0 * wins / n, total / n);
}

void AutoplayRunner::DrawProgress(int done, int total) {
  constexpr int kWidth = 30;
  int filled = total > 0 ? done * kWidth / total : kWidth;
  std::cerr << "\r[" << std::string(static_cast<size_t>(filled), '#')
            << std::string(static_cast<size_t>(kWidth - filled), '.') << "] " << done << "/" << total
            << std::flush;
}

}  // namespace sf
