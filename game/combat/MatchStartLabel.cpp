#include "game/combat/MatchStartLabel.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "game/match/GameManager.h"

namespace sf {

void MatchStartLabel::Awake() {
  if (TextLabel* l = label.Get()) {
    l->text = kText;
    fullAlpha_ = l->color.a;
    fullOutlineAlpha_ = l->outlineColor.a;
  }
  Show(false);
}

void MatchStartLabel::Start() {
  GameManager::AddOnGameStateListener(this, &MatchStartLabel::GameStateChanged);
}

void MatchStartLabel::OnDestroy() {
  GameManager::RemoveOnGameStateListener(this, &MatchStartLabel::GameStateChanged);
}

bool MatchStartLabel::Showing() const {
  const TextLabel* l = label.Get();
  return l && l->Enabled() && l->color.a > 0 && GetNode().ActiveInHierarchy();
}

void MatchStartLabel::GameStateChanged(GameState state) {
  // The ready sequence puts it up; play starting (the banner and the lobby gone) gives it its
  // full time again. A later Start (after a revive) is not the start of the match.
  if (state == GameState::Start) {
    if (started_) return;
    started_ = true;
  } else if (state != GameState::Tutorial || phase_ != Phase::Waiting) {
    return;
  }
  phase_ = Phase::Shown;
  shownFor_ = 0;
  Show(true);
}

void MatchStartLabel::Update() {
  if (phase_ != Phase::Shown) return;
  shownFor_ += GetWorld().GetClock().DeltaTime();
  if (shownFor_ >= showTime + fadeTime) {
    phase_ = Phase::Done;
    Show(false);
  } else {
    const float fading = fadeTime > 0 ? (shownFor_ - showTime) / fadeTime : 0.0f;
    SetStrength(1 - std::clamp(fading, 0.0f, 1.0f));
  }
}

void MatchStartLabel::Show(bool on) {
  TextLabel* l = label.Get();
  if (!l) return;
  SetStrength(1);
  l->SetEnabled(on);
}

void MatchStartLabel::SetStrength(float share) {
  if (TextLabel* l = label.Get()) {
    l->color.a = fullAlpha_ * share;
    l->outlineColor.a = fullOutlineAlpha_ * share;  // the rim fades with the letters
  }
}

}  // namespace sf
