// Runs the routines and the named delayed calls of every behaviour. The world
// advances it once per frame, after Update. Each entry remembers its owner by
// id, so an owner that has gone away simply drops its entries unrun.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace sf {

class RoutineRunner {
 public:
  explicit RoutineRunner(const Clock& clock) : clock_(clock) {}
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  /// Runs `routine` up to its first wait; returns a handle unless it already ended.
  RoutineHandle Start(ObjectId owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAllOf(ObjectId owner);
  bool IsRunning(RoutineHandle handle) const;

  /// Calls `action` after `delay` seconds of game time, then every `repeat` seconds if repeat > 0.
  void Invoke(ObjectId owner, std::string name, float delay, float repeat, std::function<void()> action);
  /// Cancels every pending call of that name on that owner.
  void CancelInvoke(ObjectId owner, const std::string& name);
  void CancelAllInvokes(ObjectId owner);
  bool IsInvoking(ObjectId owner, const std::string& name) const;

  /// Resumes every routine whose wait is over and fires due calls.
  void Advance();
  /// Drops everything belonging to owners that no longer exist.
  void DropDeadOwners();

  size_t RoutineCount() const;
  size_t InvokeCount() const;

 private:
  struct Entry {
    uint64_t id;
    ObjectId owner;
    Routine::CoHandle handle;
    bool stopped = false;
  };
  struct Call {
    ObjectId owner;
    std::string name;
    double due;
    float repeat;
    std::function<void()> action;
    bool cancelled = false;
  };
  /// Resumes `h` (or its innermost child) if its wait is over; true when `h` has finished.
  bool Step(Routine::CoHandle h);
  void Arm(Routine::CoHandle h);
  bool WaitOver(Routine::promise_type& p) const;
  static void DestroyChain(Routine::CoHandle h);
  void Kill(Entry& e);

  const Clock& clock_;
  std::vector<Entry> entries_;
  std::vector<Call> calls_;
  uint64_t nextId_ = 1;
  bool advancing_ = false;
};

}  // namespace sf
