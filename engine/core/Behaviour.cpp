/*
 * Forwards a behaviour's requests to its world. Routines and named calls are filed under the
 * behaviour's Id, which is how the stop and cancel calls find them again.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace sf {

World& Behaviour::GetWorld() const { return node_->GetWorld(); }

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before Awake, or during destruction, only the flag changes and no callback is triggered.
  if (!node_ || !awoken_ || IsDestroying()) return;
  // Enabling under an inactive node also just records the flag. Disabling goes through the world
  // only if the behaviour is live, so OnDisable stays paired with OnEnable.
  if (enabled && node_->ActiveInHierarchy()) {
    GetWorld().Enable(*this);
  } else if (!enabled && live_) {
    GetWorld().Disable(*this);
  }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  // A behaviour that is not active cannot run routines, as its node's routines
  // are stopped when it is deactivated.
  if (!node_ || !node_->ActiveInHierarchy()) return {};
  return GetWorld().Routines().Start(Id(), std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) { GetWorld().Routines().Stop(handle); }
void Behaviour::StopAllRoutines() { GetWorld().Routines().StopAllOf(Id()); }

void Behaviour::Invoke(std::string name, float delay, std::function<void()> action) {
  // A repeat of 0 marks a call that runs once.
  GetWorld().Routines().Invoke(Id(), std::move(name), delay, 0, std::move(action));
}
void Behaviour::InvokeRepeating(std::string name, float delay, float repeat, std::function<void()> action) {
  GetWorld().Routines().Invoke(Id(), std::move(name), delay, repeat, std::move(action));
}
void Behaviour::CancelInvoke(const std::string& name) { GetWorld().Routines().CancelInvoke(Id(), name); }
void Behaviour::CancelInvoke() { GetWorld().Routines().CancelAllInvokes(Id()); }
bool Behaviour::IsInvoking(const std::string& name) const {
  return GetWorld().Routines().IsInvoking(Id(), name);
}

}  // namespace sf
