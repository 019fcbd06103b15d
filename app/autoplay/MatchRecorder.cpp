/*
 * Samples a match frame by frame, turning new kill feed rows into falls and taking the on-screen
 * share of live bots about once per second of play. Begin must come before the first Frame of a
 * match, since it clears the previous results.
 */
#include "app/autoplay/MatchRecorder.h"

#include <cmath>

#include "app/autoplay/ScreenView.h"
#include "engine/app/App.h"
#include "game/combat/EnemyScript.h"
#include "game/combat/KillFeedRow.h"
#include "game/combat/KillReport.h"

namespace sf {

void MatchRecorder::Begin(std::string playerName) {
  playerName_ = std::move(playerName);
  seenRows_.clear();
  falls_.clear();
  shares_.clear();
  // Rows still showing from before play are not falls of this match.
  for (KillFeedRow* row : app_.GetWorld().FindBehaviours<KillFeedRow>()) seenRows_.insert(row->Id());
}

// A late frame fills every second it skipped with the current share: after one sample at 0.9, a
// frame at 2.3 adds two.
void MatchRecorder::Frame(double sinceStart) {
  ReadNewRows(sinceStart);
  while (static_cast<double>(shares_.size()) <= sinceStart) shares_.push_back(OnScreenShare());
}

void MatchRecorder::ReadNewRows(double sinceStart) {
  for (KillFeedRow* row : app_.GetWorld().FindBehaviours<KillFeedRow>()) {
    // The insert fails for a known id, so a row showing over many frames counts once.
    if (!seenRows_.insert(row->Id()).second) continue;
    auto who = [this](const std::string& name) { return name == playerName_ ? std::string("player") : name; };
    falls_.push_back({sinceStart, who(row->name01), who(row->name02)});
  }
}

float MatchRecorder::OnScreenShare() const {
  const ScreenView screen(app_);
  int live = 0, shown = 0;
  for (EnemyScript* bot : app_.GetWorld().FindBehaviours<EnemyScript>()) {
    if (bot->Dead()) continue;
    ++live;
    shown += screen.Shows(bot->GetNode().Position()) ? 1 : 0;
  }
  return live > 0 ? static_cast<float>(shown) / static_cast<float>(live) : -1.0f;
}

double MatchRecorder::PlayerFellAt() const {
  // Falls are stored in the order they were read, so the first match is the earliest.
  for (const Fall& f : falls_)
    if (f.victim == "player") return f.at;
  return -1;
}

}  // namespace sf
