/*
 * Drives coroutines and delayed calls from one clock. Start runs a routine to its first wait and
 * Arm turns that wait into an absolute deadline; Advance then takes each entry through Step, which
 * resumes the innermost routine that is due and climbs back to its parent when a child ends. The
 * runner owns the frames it holds. While Advance loops over the routines, stopping one only marks
 * it, and marked frames are destroyed after the loop.
 */
#include "engine/core/RoutineRunner.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace sf {

// Both parameters are taken by value, so they live in the coroutine's frame and are still there
// after the wait.
Routine Delay(float seconds, std::function<void()> action) {
  co_await WaitSeconds{seconds};
  if (action) action();
}

Routine DelayRealtime(float seconds, std::function<void()> action) {
  co_await WaitRealtime{seconds};
  if (action) action();
}

RoutineRunner::~RoutineRunner() {
  for (Entry& e : entries_) DestroyChain(e.handle);
}

void RoutineRunner::DestroyChain(Routine::CoHandle h) {
  while (h) {
    // The child handle is stored in the frame about to be destroyed, so it has to be read first.
    Routine::CoHandle child = h.promise().child;
    h.promise().child = {};
    h.destroy();
    h = child;
  }
}

void RoutineRunner::Arm(Routine::CoHandle h) {
  auto& p = h.promise();
  // Arming the same wait twice would push its deadline back, so only a wait just set by an
  // awaitable gets through. At time 10, a 0.25 second wait gets the deadline 10.25.
  if (!p.waitFresh) return;
  p.waitFresh = false;
  p.suspendedFrame = clock_.FrameCount();
  if (p.waitKind == Routine::WaitKind::GameTime) p.waitUntil = clock_.Time() + p.waitSeconds;
  if (p.waitKind == Routine::WaitKind::RealTime) p.waitUntil = clock_.UnscaledTime() + p.waitSeconds;
  if (p.waitKind == Routine::WaitKind::Child && p.child) {
    // The child starts at once, as a routine does when it is started.
    p.child.resume();
    if (!p.child.done()) Arm(p.child);
  }
}

bool RoutineRunner::WaitOver(Routine::promise_type& p) const {
  // Even a wait of zero seconds lasts until the frame count has moved on.
  if (clock_.FrameCount() <= p.suspendedFrame) return false;
  // Lets a wait end on the intended frame when summed frame times fall a hair short of the
  // deadline.
  constexpr double kEpsilon = 1e-6;
  switch (p.waitKind) {
    case Routine::WaitKind::None:
    case Routine::WaitKind::NextFrame:
      return true;
    case Routine::WaitKind::GameTime:
      return clock_.Time() + kEpsilon >= p.waitUntil;
    case Routine::WaitKind::RealTime:
      return clock_.UnscaledTime() + kEpsilon >= p.waitUntil;
    case Routine::WaitKind::Until:
      return !p.predicate || p.predicate();
    case Routine::WaitKind::Child:
      // Step deals with a waiting child itself before it would ask here.
      return false;
  }
  return false;
}

// Works from the outside in: a parent waiting on a child passes the step down and goes on only
// once the child has ended, in the same frame.
bool RoutineRunner::Step(Routine::CoHandle h) {
  auto& p = h.promise();
  if (p.waitKind == Routine::WaitKind::Child && p.child) {
    if (!p.child.done() && !Step(p.child)) return false;
    // The error is held in the child's promise, so it is copied up before the child is destroyed.
    if (p.child.promise().error) p.error = p.child.promise().error;
    p.child.destroy();
    p.child = {};
    // A failed child ends its parent too, without resuming it; the error climbs to the outermost
    // routine, where Advance logs it.
    if (p.error) return true;
  } else if (!WaitOver(p)) {
    return false;
  }
  // Cleared before resuming, because the resumed code may set its next wait and predicate.
  p.waitKind = Routine::WaitKind::None;
  p.predicate = nullptr;
  h.resume();
  if (h.done()) return true;
  Arm(h);
  return h.done();
}

RoutineHandle RoutineRunner::Start(ObjectId owner, Routine routine) {
  // From here the runner owns the frame and must destroy it on each way out.
  Routine::CoHandle h = routine.Release();
  if (!h) return {};
  h.resume();
  if (!h.done()) Arm(h);
  if (h.done()) {
    if (h.promise().error) Log::Error("A routine failed as it started");
    h.destroy();
    return {};
  }
  uint64_t id = nextId_++;
  entries_.push_back(Entry{id, owner, h});
  return RoutineHandle{id};
}

void RoutineRunner::Kill(Entry& e) {
  if (!e.handle) return;
  e.stopped = true;
  // A routine may stop itself (or its siblings) while it runs: its frame is
  // then destroyed once Advance is back in control.
  if (advancing_) return;
  DestroyChain(e.handle);
  e.handle = {};
}

void RoutineRunner::Stop(RoutineHandle handle) {
  for (Entry& e : entries_)
    if (e.id == handle.id) Kill(e);
}

void RoutineRunner::StopAllOf(ObjectId owner) {
  for (Entry& e : entries_)
    if (e.owner == owner) Kill(e);
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.id == handle.id && e.handle && !e.stopped; });
}

void RoutineRunner::Invoke(ObjectId owner, std::string name, float delay, float repeat,
                           std::function<void()> action) {
  // The due time is absolute game time, and a negative delay counts as none.
  calls_.push_back(
      Call{owner, std::move(name), clock_.Time() + std::max(0.0f, delay), repeat, std::move(action)});
}

void RoutineRunner::CancelInvoke(ObjectId owner, const std::string& name) {
  for (Call& c : calls_)
    if (c.owner == owner && c.name == name) c.cancelled = true;
}

void RoutineRunner::CancelAllInvokes(ObjectId owner) {
  for (Call& c : calls_)
    if (c.owner == owner) c.cancelled = true;
}

bool RoutineRunner::IsInvoking(ObjectId owner, const std::string& name) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return !c.cancelled && c.owner == owner && c.name == name; });
}

void RoutineRunner::Advance() {
  // Entries started while advancing wait for the next frame (their wait
  // cannot be over in the frame it began anyway).
  advancing_ = true;
  size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Routine::CoHandle h = entries_[i].handle;
    if (!h || entries_[i].stopped) continue;
    if (Object::Find(entries_[i].owner) == nullptr) {
      entries_[i].stopped = true;
      continue;
    }
    if (Step(h)) {
      // entries_ may have grown while the routine ran: index again.
      if (h.promise().error) Log::Error("A routine failed and was dropped");
      entries_[i].stopped = true;
    }
  }
  advancing_ = false;
  for (Entry& e : entries_) {
    if (e.stopped && e.handle) {
      DestroyChain(e.handle);
      e.handle = {};
    }
  }
  std::erase_if(entries_, [](const Entry& e) { return !e.handle; });

  size_t callCount = calls_.size();
  for (size_t i = 0; i < callCount; ++i) {
    if (calls_[i].cancelled) continue;
    if (Object::Find(calls_[i].owner) == nullptr) {
      calls_[i].cancelled = true;
      continue;
    }
    if (clock_.Time() + 1e-6 < calls_[i].due) continue;
    // Copied out because the action may call Invoke, which can reallocate calls_ while the action
    // runs.
    std::function<void()> action = calls_[i].action;
    if (calls_[i].repeat > 0) {
      // Counting from the due time, not from now, avoids drift: due at 1.0 with repeat 0.5 and
      // fired at 1.03, the next is due at 1.5. A late call fires once per Advance until it has
      // caught up.
      calls_[i].due += calls_[i].repeat;
    } else {
      // Marked before the action runs, so the action can schedule the same name again without the
      // new call being dropped.
      calls_[i].cancelled = true;
    }
    action();
  }
  std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

// Destroys frames and shrinks the lists at once, so it must not be called while Advance is
// running.
void RoutineRunner::DropDeadOwners() {
  for (Entry& e : entries_) {
    if (e.handle && Object::Find(e.owner) == nullptr) {
      DestroyChain(e.handle);
      e.handle = {};
    }
  }
  std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
  std::erase_if(calls_, [](const Call& c) { return Object::Find(c.owner) == nullptr; });
}

size_t RoutineRunner::RoutineCount() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.handle && !e.stopped; }));
}
size_t RoutineRunner::InvokeCount() const {
  return static_cast<size_t>(
      std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return !c.cancelled; }));
}

}  // namespace sf
