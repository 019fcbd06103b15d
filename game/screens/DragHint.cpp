#include "game/screens/DragHint.h"

#include <cmath>
#include <optional>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/PlayersSpawner.h"
#include "game/match/GameManager.h"
#include "game/match/K.h"
#include "game/match/MatchLinks.h"
#include "game/match/SteeringDrags.h"
#include "game/screens/FadeStep.h"

namespace sf {

namespace {
/// The saved answer; anything but 0 or 1 is taken as not learnt (the hint shows once more).
bool SavedLearnt(const SettingsStore& prefs) {
  std::optional<SettingsValue> raw = prefs.Raw(K::Prefs::DragLearnt);
  if (!raw) return K::Prefs::DragLearnt.fallback == 1;
  const int* value = std::get_if<int>(&*raw);
  if (!value || (*value != 0 && *value != 1)) {
    Log::Warnf("Saved '{}' is neither 0 nor 1; the drag hint takes it as not learnt yet",
               K::Prefs::DragLearnt.key);
    return false;
  }
  return *value == 1;
}
}  // namespace

void DragHint::Start() {
  World& world = GetWorld();
  learnt_ = SavedLearnt(Prefs(world));
  if (RectTransform* f = finger.Get()) fingerHomeX_ = f->anchoredPosition.x;
  if (CanvasGroup* group = hint.Get()) {
    group->alpha = 0;
    group->GetNode().SetActive(false);
  }
  if (auto* drags = world.Find<SteeringDrags>()) {
    drags->AddDragListener(ListenerKey::Of(this, &DragHint::FingerMoved), [this] { FingerMoved(); });
    listening_ = true;
  } else {
    Log::Debug("DragHint: no steering joystick in this scene; the drag hint waits for nothing");
  }
}

void DragHint::OnDestroy() {
  if (!listening_) return;
  if (auto* drags = GetWorld().Find<SteeringDrags>())
    drags->RemoveDragListener(ListenerKey::Of(this, &DragHint::FingerMoved));
}

void DragHint::FingerMoved() {
  // Only a drag that steers the spinner in play teaches it; a finger on the home screen does not.
  if (learnt_ || GameManager::GetGameState() != GameState::Start) return;
  learnt_ = true;
  Prefs(GetWorld()).SetInt(K::Prefs::DragLearnt, 1);
}

bool DragHint::Wanted() const {
  return !learnt_ && GameManager::GetGameState() == GameState::Start &&
         PlayersSpawner::GetMissionId() == kTeachingMission;
}

void DragHint::Update() {
  CanvasGroup* group = hint.Get();
  if (!group) return;
  // Real time: the hint keeps moving while the game stands still for the focus countdown.
  float dt = GetWorld().GetClock().UnscaledDeltaTime();
  alpha_ = FadeStep(alpha_, Wanted(), dt / kFadeSeconds);
  group->alpha = alpha_;
  group->GetNode().SetActive(alpha_ > 0);
  if (alpha_ <= 0) {
    sweepTime_ = 0;
    return;
  }
  sweepTime_ = std::fmod(sweepTime_ + dt, kSweepSeconds);
  PlaceFinger();
}

void DragHint::PlaceFinger() {
  RectTransform* f = finger.Get();
  if (!f) return;
  f->anchoredPosition.x = fingerHomeX_ + kSweepReach * std::sin(2 * kPi * sweepTime_ / kSweepSeconds);
}

}  // namespace sf
