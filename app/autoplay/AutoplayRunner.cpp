#include "app/autoplay/AutoplayRunner.h"

#include <fmt/format.h>

#include <iostream>
#include <ostream>

#include "content/Scenes.h"
#include "engine/app/App.h"
#include "game/combat/PlayerScript.h"
#include "game/match/GameManager.h"
#include "game/match/PlayersSpawner.h"

namespace sf {

namespace {
constexpr double kMatchLimit = 600;     // game seconds: a match that runs longer is called off
constexpr double kEndScreenTime = 2.5;  // the end screen shows its reward before the next match
}  // namespace

AutoplayRunner::AutoplayRunner(App& app, std::ostream& out, bool progressBar)
    : app_(app), out_(out), progressBar_(progressBar), pilot_(app) {}

MatchRecord AutoplayRunner::PlayOne(int number) {
  MatchRecord r;
  r.match = number;
  r.mission = PlayersSpawner::GetMissionId();
  // The play control: the ready sequence and the start of the match together.
  GameManager::Tutorial();
  if (GameManager* gm = GameManager::Instance()) gm->Play();
  double startedAt = -1;
  const Clock& clock = app_.GetWorld().GetClock();
  for (;;) {
    GameState s = GameManager::GetGameState();
    if (s == GameState::Start && startedAt < 0) startedAt = clock.Time();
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
  app_.RunGameTime(kEndScreenTime, static_cast<int>(kEndScreenTime * 60 * 4));
  // Retry after a loss, the next mission after a win: both reload the game scene.
  if (GameManager* gm = GameManager::Instance()) gm->Retry();
  app_.Step();
  app_.Step();
  return r;
}

std::vector<MatchRecord> AutoplayRunner::Run(int matches) {
  std::vector<MatchRecord> records;
  for (int i = 1; i <= matches && !app_.QuitRequested(); ++i) {
    records.push_back(PlayOne(i));
    if (progressBar_) std::cerr << "\r\033[K";
    out_ << Line(records.back()) << std::endl;
    if (progressBar_) DrawProgress(i, matches);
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
  return fmt::format("summary matches {} wins {} win rate {:.1f}% mean duration {:.1f}s", records.size(), wins,
                     100.0 * wins / n, total / n);
}

void AutoplayRunner::DrawProgress(int done, int total) {
  constexpr int kWidth = 30;
  int filled = total > 0 ? done * kWidth / total : kWidth;
  std::cerr << "\r[" << std::string(static_cast<size_t>(filled), '#')
            << std::string(static_cast<size_t>(kWidth - filled), '.') << "] " << done << "/" << total << std::flush;
}

}  // namespace sf
