/*
 * Forwards each call to the tween behind a weak pointer, provided it is still active. The shared
 * pointer from Lock lasts for the whole call, so the tween outlives callbacks that drop its other
 * owners. Setters return the reference either way, which keeps chains working on a dead tween.
 */
#include "engine/tween/TweenRef.h"

#include "engine/tween/Tween.h"

namespace sf {

// An ended tween can stay in the manager's list until the next cleanup, so a successful lock is
// not enough and the ended state is checked too.
std::shared_ptr<Tween> TweenRef::Lock() const {
  std::shared_ptr<Tween> tween = tween_.lock();
  return tween && tween->IsActive() ? tween : nullptr;
}

TweenRef& TweenRef::SetEase(Ease ease) {
  if (auto t = Lock()) t->SetEase(ease);
  return *this;
}

TweenRef& TweenRef::SetDelay(float seconds) {
  if (auto t = Lock()) t->SetDelay(seconds);
  return *this;
}

TweenRef& TweenRef::SetUpdate(bool ignoreTimeScale) {
  if (auto t = Lock()) t->SetIgnoreTimeScale(ignoreTimeScale);
  return *this;
}

TweenRef& TweenRef::SetLoops(int count, LoopType type) {
  if (auto t = Lock()) t->SetLoops(count, type);
  return *this;
}

TweenRef& TweenRef::SetRelative(bool relative) {
  if (auto t = Lock()) t->SetRelative(relative);
  return *this;
}

TweenRef& TweenRef::From() {
  if (auto t = Lock()) t->From();
  return *this;
}

TweenRef& TweenRef::SetTarget(const void* target) {
  if (auto t = Lock()) t->SetTarget(target);
  return *this;
}

TweenRef& TweenRef::SetLink(std::function<bool()> alive) {
  if (auto t = Lock()) t->SetLink(std::move(alive));
  return *this;
}

TweenRef& TweenRef::OnStart(std::function<void()> fn) {
  if (auto t = Lock()) t->OnStart(std::move(fn));
  return *this;
}

TweenRef& TweenRef::OnUpdate(std::function<void()> fn) {
  if (auto t = Lock()) t->OnUpdate(std::move(fn));
  return *this;
}

TweenRef& TweenRef::OnComplete(std::function<void()> fn) {
  if (auto t = Lock()) t->OnComplete(std::move(fn));
  return *this;
}

TweenRef& TweenRef::OnKill(std::function<void()> fn) {
  if (auto t = Lock()) t->OnKill(std::move(fn));
  return *this;
}

void TweenRef::Kill(bool complete) {
  if (auto t = Lock()) t->Kill(complete);
}

void TweenRef::Complete() {
  if (auto t = Lock()) t->Complete();
}

void TweenRef::Pause() {
  if (auto t = Lock()) t->Pause();
}

void TweenRef::Play() {
  if (auto t = Lock()) t->Play();
}

// A link that has turned false shows here only after a step, seek, Kill or Complete has checked
// it.
bool TweenRef::IsActive() const { return Lock() != nullptr; }

bool TweenRef::IsPlaying() const {
  auto t = Lock();
  return t && t->IsPlaying();
}

// 0 also means a tween that has not begun; IsActive tells the two apart.
float TweenRef::Elapsed(bool includeLoops) const {
  auto t = Lock();
  return t ? static_cast<float>(t->Elapsed(includeLoops)) : 0.0f;
}

float TweenRef::Duration(bool includeLoops) const {
  auto t = Lock();
  // The infinity of an endless tween survives the conversion to float.
  return t ? static_cast<float>(t->Duration(includeLoops)) : 0.0f;
}

}  // namespace sf
