#include "app/autoplay/MatchRecorder.h"

#include <cmath>

#include "app/autoplay/ScreenView.h"
#include "engine/app/App.h"
#include "game/combat/EnemyScript.h"
#include "game/combat/KillFeedRow.h"
#include "game/combat/PlayerScript.h"

namespace sf {

void MatchRecorder::Begin() {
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
    if (!seenRows_.insert(row->Id()).second) continue;
    // The row's own flags tell the player apart, even from a bot that wears the player's name.
    falls_.push_back({sinceStart, row->mine ? Fall::kPlayer : row->name01,
                      row->meDead ? Fall::kPlayer : row->name02, PlaceOf(*row)});
  }
}

const SpinnerScript* MatchRecorder::Victim(const KillFeedRow& row) const {
  World& world = app_.GetWorld();
  if (row.meDead) return world.FindBehaviour<PlayerScript>();
  // Bots wear names no other bot of the match wears (BotIdentities).
  for (EnemyScript* bot : world.FindBehaviours<EnemyScript>())
    if (bot->GetNode().Name() == row.name02) return bot;
  return nullptr;
}

FallPlace MatchRecorder::PlaceOf(const KillFeedRow& row) const {
  const SpinnerScript* victim = Victim(row);
  if (!victim || !victim->outSpot) return FallPlace::Unknown;
  if (victim->outSpot->blast) return FallPlace::Blast;
  return victim->outSpot->onPlatform ? FallPlace::OnPlatform : FallPlace::OffPlatform;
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
  for (const Fall& f : falls_)
    if (f.victim == Fall::kPlayer) return f.at;
  return -1;
}

}  // namespace sf
