#pragma once
// Timed routines: C++20 coroutines that run across frames. A routine is started by a component
// (Component::StartRoutine), runs its first step inside that call, and is advanced once per frame
// after the update hooks. Inside a routine:
//
//   co_await WaitForSeconds(0.5f);          // game time: stands still while the time scale is 0
//   co_await WaitForSecondsRealtime(1.0f);  // real time: runs on while the game is paused
//   co_await WaitForNextFrame();
//   co_await WaitUntil([&] { return done; });
//   co_await OtherRoutine();             // runs the child to its end, starting at once
//
// Every wait resumes in a later frame, never in the frame it was started (a wait of 0 s is one
// frame). Do not write a capturing lambda that is itself a coroutine: its captures die before
// it resumes. Pass values as parameters of a member or free function instead.

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/core/coroutine.h"

class Routine {
 public:
  struct promise_type;
  using CoHandle = std::coroutine_handle<promise_type>;

  // What a suspended routine waits for before it may resume.
  struct Wait {
    enum class Kind { kNone, kGameTime, kRealTime, kFrame, kCondition, kChild };
    Kind kind = Kind::kNone;
    double until = 0;                   // kGameTime / kRealTime: resume at this time
    int64_t afterFrame = 0;             // every kind: resume only in a later frame than this
    std::function<bool()> keepWaiting;  // kCondition
  };

  struct promise_type {
    Wait wait;
    CoHandle parent;  // the routine awaiting this one, if any
    CoHandle child;   // the routine this one awaits, if any

    Routine get_return_object() { return Routine(CoHandle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool done() const { return !handle_ || handle_.done(); }

  // Awaiting a routine runs it as a child: its first step runs at once; if it finishes there,
  // the parent goes on without suspending (so long loops of instant children use no stack).
  bool await_ready() const noexcept { return done(); }
  bool await_suspend(CoHandle parent);
  void await_resume() const noexcept {}

 private:
  friend class RoutineScheduler;
  explicit Routine(CoHandle h) : handle_(h) {}
  CoHandle handle_;
};

// Waits this many seconds of game time.
struct WaitForSeconds {
  explicit WaitForSeconds(float duration) : seconds(duration) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoHandle h) const;
  void await_resume() const noexcept {}
};

// Waits this many seconds of real time.
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float duration) : seconds(duration) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoHandle h) const;
  void await_resume() const noexcept {}
};

// Waits until the next frame.
struct WaitForNextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoHandle h) const;
  void await_resume() const noexcept {}
};

// Waits while the condition holds (checked once per frame); goes on at once if it does not.
struct WaitWhile {
  explicit WaitWhile(std::function<bool()> holds) : condition(std::move(holds)) {}
  std::function<bool()> condition;
  bool await_ready() const { return !condition(); }
  void await_suspend(Routine::CoHandle h);
  void await_resume() const noexcept {}
};

// Waits until the condition holds (checked once per frame); goes on at once if it does.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> holds) : condition(std::move(holds)) {}
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::CoHandle h);
  void await_resume() const noexcept {}
};
