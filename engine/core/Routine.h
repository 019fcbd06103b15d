// Routines: multi-step behaviour written as C++20 coroutines. A routine is
// started on a behaviour (Behaviour::StartRoutine), runs at once up to its
// first wait, and is then resumed by the world once per frame when its wait
// is over. It belongs to the behaviour that started it and is dropped, unrun,
// when that behaviour is destroyed or its node deactivated, or when it is
// stopped through its handle.
//
//   Routine Blink() { while (true) { Flip(); co_await WaitSeconds{0.25f}; } }
//
// Waits: WaitSeconds (game time: stands still at time scale 0), WaitRealtime
// (real time), NextFrame, WaitUntil(predicate), and co_await of another
// Routine (runs it to its end first). A wait never ends in the frame it began.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace sf::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace sf::coro
#else
// The web build's standard library (LLVM 14's libc++) has coroutines under their draft names.
#include <experimental/coroutine>
namespace sf::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace sf::coro
#endif
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace sf {

class Routine {
 public:
  enum class WaitKind { None, NextFrame, GameTime, RealTime, Until, Child };
  struct promise_type;
  using CoHandle = coro::coroutine_handle<promise_type>;

  struct promise_type {
    WaitKind waitKind = WaitKind::None;
    double waitSeconds = 0;  ///< relative, as asked for by the awaitable
    double waitUntil = 0;    ///< absolute, filled in by the runner
    bool waitFresh = false;  ///< the runner has not yet turned waitSeconds into waitUntil
    uint64_t suspendedFrame = 0;
    std::function<bool()> predicate;
    CoHandle child;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(CoHandle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    void SetWait(WaitKind kind, double seconds = 0) {
      waitKind = kind;
      waitSeconds = seconds;
      waitFresh = true;
    }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }
  CoHandle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it as a child to its end.
  bool await_ready() const noexcept { return Done(); }
  void await_suspend(CoHandle parent) {
    parent.promise().child = Release();
    parent.promise().SetWait(WaitKind::Child);
  }
  void await_resume() const noexcept {}

 private:
  explicit Routine(CoHandle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  CoHandle handle_;
};

/// Waits `seconds` of game time.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoHandle h) const { h.promise().SetWait(Routine::WaitKind::GameTime, seconds); }
  void await_resume() const noexcept {}
};

/// Waits `seconds` of real time, whatever the time scale.
struct WaitRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoHandle h) const { h.promise().SetWait(Routine::WaitKind::RealTime, seconds); }
  void await_resume() const noexcept {}
};

/// Waits until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoHandle h) const { h.promise().SetWait(Routine::WaitKind::NextFrame); }
  void await_resume() const noexcept {}
};

/// Waits until `predicate` returns true (checked once per frame).
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoHandle h) {
    h.promise().predicate = std::move(predicate);
    h.promise().SetWait(Routine::WaitKind::Until);
  }
  void await_resume() const noexcept {}
};

/// Waits `seconds` of game time, then runs `action` once.
Routine Delay(float seconds, std::function<void()> action);
/// Waits `seconds` of real time, then runs `action` once.
Routine DelayRealtime(float seconds, std::function<void()> action);

/// Names a started routine so it can be stopped; 0 is none.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace sf
